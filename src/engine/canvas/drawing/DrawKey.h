#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Geometry.h"

namespace Engine {

/// Prints of plain data: equal data give equal prints, and different data, all but surely, different ones. They need
/// not withstand an adversary: only a picture's own contents meet in them.
std::uint64_t MixPrint(std::uint64_t value);
std::uint64_t FoldPrint(std::uint64_t print, std::span<const std::byte> bytes);

/// A print of all that a graphic's drawing depends on, for `Painter::KeepsLast`. Values are added by their members, so
/// that no padding is printed, and folded in as they come, a word at a time, in two chains that the processor works on
/// side by side.
class DrawKey {
public:
    template <typename Value>
    DrawKey& Add(Value value) {
        static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>, "a plain value, without padding");
        static_assert(sizeof(Value) <= sizeof(std::uint64_t));
        std::uint64_t word = 0;
        std::memcpy(&word, &value, sizeof(Value));
        return Fold(word);
    }
    template <typename Pointee>
    DrawKey& Add(const Pointee* pointer) {
        return Add(std::bit_cast<std::uintptr_t>(pointer));
    }
    DrawKey& Add(Vec2 value) { return Fold(Word(value.x, value.y)); }
    DrawKey& Add(const Rect& rect) { return Add(rect.position).Add(rect.size); }
    DrawKey& Add(const Color& color) { return Fold(Word(color.r, color.g)).Fold(Word(color.b, color.a)); }
    DrawKey& Add(const Affine& affine) { return Add(affine.xAxis).Add(affine.yAxis).Add(affine.origin); }
    DrawKey& Add(const TextureRegion& region) { return Add(region.texture).Add(region.uv); }

    std::uint64_t Print() const { return MixPrint(MixPrint(_first ^ _words) ^ _second); }

private:
    static std::uint64_t Word(float low, float high) {
        const std::uint64_t upper = std::bit_cast<std::uint32_t>(high);
        return upper << 32U | std::bit_cast<std::uint32_t>(low);
    }

    /// The chains take turns.
    DrawKey& Fold(std::uint64_t word) {
        constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15ULL;
        constexpr int Turn = 29;
        const std::uint64_t folded = std::rotl((_first ^ word) * Odd, Turn);
        _first = _second;
        _second = folded;
        ++_words;
        return *this;
    }

    std::uint64_t _first = 0;
    std::uint64_t _second = ~std::uint64_t{0};
    std::uint64_t _words = 0;
};

/// Where a graphic's shapes of one picture lie in its draw list, so that the next picture can take them again.
struct KeptShapes {
    std::uint64_t key = 0;
    std::uint64_t picture = 0;  ///< The number of the picture; 0 for none.
    std::uint32_t firstRun = 0;
    std::uint32_t runs = 0;
};

}  // namespace Engine

#pragma once

#include <array>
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
/// that no padding is printed.
class DrawKey {
public:
    template <typename Value>
    DrawKey& Add(Value value) {
        static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>, "a plain value, without padding");
        if (_size + sizeof(Value) > _bytes.size()) Fold();
        std::memcpy(_bytes.data() + _size, &value, sizeof(Value));
        _size += sizeof(Value);
        return *this;
    }
    template <typename Pointee>
    DrawKey& Add(const Pointee* pointer) {
        return Add(std::bit_cast<std::uintptr_t>(pointer));
    }
    DrawKey& Add(Vec2 value) { return Add(value.x).Add(value.y); }
    DrawKey& Add(const Rect& rect) { return Add(rect.position).Add(rect.size); }
    DrawKey& Add(const Color& color) { return Add(color.r).Add(color.g).Add(color.b).Add(color.a); }
    DrawKey& Add(const Affine& affine) { return Add(affine.xAxis).Add(affine.yAxis).Add(affine.origin); }
    DrawKey& Add(const TextureRegion& region) { return Add(region.texture).Add(region.uv); }

    std::uint64_t Print() const { return FoldPrint(_print, std::span(_bytes).first(_size)); }

private:
    void Fold() {
        _print = FoldPrint(_print, std::span(_bytes).first(_size));
        _size = 0;
    }

    std::array<std::byte, 256> _bytes;  // NOLINT(cppcoreguidelines-pro-type-member-init): only `_size` of it is read.
    size_t _size = 0;
    std::uint64_t _print = 0;
};

/// Where a graphic's shapes of one picture lie in its draw list, so that the next picture can take them again.
struct KeptShapes {
    std::uint64_t key = 0;
    std::uint64_t picture = 0;  ///< The number of the picture; 0 for none.
    std::uint32_t firstRun = 0;
    std::uint32_t runs = 0;
};

}  // namespace Engine

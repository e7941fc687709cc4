#pragma once

#include <string_view>

#include "engine/fields/Spacing.h"

namespace Engine {

struct SpriteEntry;

/// Names one baked picture, such as "Common/icon-cash", or none. It is as cheap as a pointer, never dangles, and loads
/// no pixels until it is drawn.
class Sprite {
public:
    Sprite() = default;

    /// None for a name that no sprite has.
    static Sprite Find(std::string_view name);
    /// Throws for a name that no sprite has.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    /// In design pixels, as is the border; zero for none.
    Vec2 Size() const;
    Insets Border() const;

    /// Starts to decode the sprite's page on another thread, so that its first drawing need not.
    void Preload() const;
    /// False only while a `Preload` of its page is under way.
    bool IsReady() const;

    /// Not for none.
    const SpriteEntry& Entry() const { return *_entry; }

private:
    explicit Sprite(const SpriteEntry* entry) : _entry(entry) {}

    const SpriteEntry* _entry = nullptr;
};

/// The name; an empty text is none.
template <>
struct Codec<Sprite> {
    static void Transfer(Fields& fields, Sprite& sprite);
};

}  // namespace Engine

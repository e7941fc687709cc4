/*
 * Looks names up in the sprite index and answers questions from the entry found. A sprite holds
 * only a pointer into that index, so none is a null pointer, and the queries here check for it
 * before they read. Preloading goes by page, so sprites on one page share its state.
 */
#include "engine/canvas/sprites/Sprite.h"

#include <stdexcept>

#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/canvas/sprites/SpriteIndex.h"

namespace Engine {

Sprite Sprite::Find(std::string_view name) {
    return Sprite(SpriteIndex::Get().Find(name));
}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw std::runtime_error("there is no sprite named " + std::string(name));
    return sprite;
}

std::string_view Sprite::Name() const {
    return _entry ? std::string_view(_entry->name) : std::string_view();
}

Vec2 Sprite::Size() const {
    return _entry ? _entry->size : Vec2(0, 0);
}

Insets Sprite::Border() const {
    return _entry ? _entry->border : Insets();
}

void Sprite::Preload() const {
    if (_entry) AtlasPages::Instance().Preload(_entry->page);
}

bool Sprite::IsReady() const {
    return !_entry || !AtlasPages::Instance().IsPreloading(_entry->page);
}

void Codec<Sprite>::Transfer(Fields& fields, Sprite& sprite) {
    // Empty text parses as none, which is a success; an unknown name gives nullopt, so the two
    // stay distinct.
    const auto parse = [](const std::string& name) -> std::optional<Sprite> {
        if (name.empty()) return Sprite();
        const Sprite found = Sprite::Find(name);
        return found ? std::optional(found) : std::nullopt;
    };
    fields.AsText(sprite, "a sprite", parse, [](Sprite value) { return value.Name(); });
}

}  // namespace Engine

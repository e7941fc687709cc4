#pragma once

#include <optional>

#include "engine/core/Singleton.h"
#include "platform/font/Font.h"

namespace Engine {

/// The game's typeface, and a fallback that is loaded when a character first needs it.
class Fonts : public Singleton<Fonts> {
public:
    struct Choice {
        Platform::Font* font;
        Platform::Font::Glyph glyph;
    };

    Fonts();

    /// A character that neither font has is the main font's box.
    Choice Find(char32_t character);
    /// In ems.
    float CapHeight() const { return _main.CapHeight(); }
    bool HasLoadedFallback() const { return _fallback.has_value(); }

private:
    Platform::Font _main;
    std::optional<Platform::Font> _fallback;
    bool _triedFallback = false;
};

}  // namespace Engine

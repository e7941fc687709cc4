/*
 * Looks a character up in the main font, and on a miss in a fallback that is loaded at the first
 * one.
 */
#include "engine/text/Fonts.h"

#include <utility>

#include "engine/core/Guarded.h"
#include "platform/font/FontFiles.h"

namespace Engine {

Fonts::Fonts() : _main(Platform::FontFiles::Main) {}

Fonts::Choice Fonts::Find(char32_t character) {
    const Choice first{&_main, _main.Find(character)};
    if (first.glyph.index != 0) return first;

    // The flag is set before loading, so a failed load is not repeated.
    if (!std::exchange(_triedFallback, true)) {
        Guarded("Loading the fallback font", [this] { _fallback.emplace(Platform::FontFiles::Fallback); });
    }
    if (!_fallback) return first;
    const Choice second{&*_fallback, _fallback->Find(character)};
    return second.glyph.index != 0 ? second : first;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/Bitmap.h"
#include "platform/font/KerningTable.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Platform {

/// A glyph in white, with a transparent border of one pixel so that it filters cleanly. A blank has no pixels.
struct GlyphPicture {
    Bitmap bitmap;
    glm::ivec2 topLeft{};  ///< From the pen's place on the baseline, y up.
};

/// A scalable typeface. Measures are in ems and unhinted, so a text keeps its shape at every size.
class Font {
public:
    struct Glyph {
        unsigned index = 0;  ///< 0, the font's box for a missing character, when it has none.
        float advance = 0;
    };

    /// Throws std::runtime_error.
    explicit Font(const std::string& path);

    Glyph Find(char32_t character);
    float Kerning(unsigned left, unsigned right) const;
    float CapHeight() const { return _capHeight; }

    /// The glyph at `pixelsPerEm`, grown all round by `spread` pixels with round corners.
    GlyphPicture Rasterize(unsigned glyph, float pixelsPerEm, float spread = 0);

private:
    float ToEms(long fontUnits) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
    KerningTable _kerningTable;
    float _capHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Platform

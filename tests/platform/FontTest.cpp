/*
 * Checks kerning, glyph pictures and the error for an absent file. Characters are first turned
 * into glyph indices with Find, which Kerning and Rasterize take.
 */
#include <gmock/gmock.h>

#include "platform/font/Font.h"
#include "platform/font/FontFiles.h"

namespace Platform {
namespace {

TEST(Font, KernsThePairsThatNeedIt) {
    Font font(FontFiles::Main);
    const auto kerning = [&](char left, char right) {
        return font.Kerning(font.Find(left).index, font.Find(right).index);
    };
    EXPECT_LT(kerning('A', 'V'), -0.03f);
    EXPECT_LT(kerning('T', 'o'), -0.03f);
    EXPECT_EQ(kerning('H', 'H'), 0);
}

TEST(Font, AnOutlineIsTheGlyphGrownAllRoundWithNoHoleWhereTheGlyphIs) {
    Font font(FontFiles::Main);
    constexpr int Spread = 6;
    for (const char character : std::string("a8e%.W")) {
        const GlyphPicture face = font.Rasterize(font.Find(character).index, 60);
        const GlyphPicture outline = font.Rasterize(font.Find(character).index, 60, Spread);
        // The outline is 6 pixels wider on each side, so the face's pixel (0, 0) lies at (6, 6) in
        // it and both sizes grow by 12.
        ASSERT_EQ(outline.bitmap.size, face.bitmap.size + 2 * Spread);
        int uncovered = 0;
        for (int y = 0; y < face.bitmap.size.y; ++y) {
            for (int x = 0; x < face.bitmap.size.x; ++x) {
                // Wherever the face has any ink the outline must be nearly opaque; 250 rather than
                // 255 leaves a little tolerance.
                if (face.bitmap.At(x, y).a > 0 && outline.bitmap.At(x + Spread, y + Spread).a < 250) ++uncovered;
            }
        }
        EXPECT_EQ(uncovered, 0) << character;
    }
    EXPECT_TRUE(font.Rasterize(font.Find(' ').index, 60, Spread).bitmap.pixels.empty());
}

TEST(Font, AMissingFileIsAnError) {
    EXPECT_THROW(Font("/no/such/font.otf"), std::runtime_error);
}

}  // namespace
}  // namespace Platform

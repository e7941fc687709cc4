/*
 * Lays out tagged text in a box and checks the placed pieces, the measured size and the chosen
 * font size. The fixture keeps one layout and one format: a test changes the format first, then
 * sets a text and arranges or measures it. Expected values are mostly relations between widths, so
 * they hold without knowing the font's metrics.
 */
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class TextLayoutTest : public Testing::EngineTest {
protected:
    // The span is a view and owns no pieces, so read or copy what is needed before laying out the
    // next text.
    std::span<const TextLayout::Piece> Arrange(std::string_view text, Vec2 box = {1000, 100}) {
        layout.SetText(text, Tags::Obeyed);
        layout.Arrange(format, box);
        return layout.Pieces();
    }

    float Width(std::string_view text) {
        layout.SetText(text, Tags::Obeyed);
        return layout.Measure(format, 0).x;
    }

    /// The placed characters, with "|" where a line ends.
    std::string Lines(std::string_view text, float width) {
        std::string lines;
        std::optional<float> y;
        for (const TextLayout::Piece& piece : Arrange(text, {width, 0})) {
            if (piece.size == 0) continue;
            // A change of pen height counts as a new line, so texts with a voffset tag do not suit
            // this helper.
            if (y && piece.pen.y != y) lines += '|';
            y = piece.pen.y;
            lines += static_cast<char>(piece.symbol.code);
        }
        return lines;
    }

    TextLayout layout;
    TextFormat format{.size = 40};
};

TEST_F(TextLayoutTest, TagsOfEachKindNestOnTheirOwnAndMayStayOpen) {
    const auto pieces = Arrange("<voffset=+.1em><size=+10>a</voffset>b</size></size>c<color=#ff000080>d<size=-20>e");
    ASSERT_EQ(pieces.size(), 5u);
    // The offset is 0.1 em of the base size 40, which is 4. It ends at its own closing tag while
    // the size tag stays open, and the surplus closing size tag is ignored.
    EXPECT_FLOAT_EQ(pieces[0].pen.y - pieces[1].pen.y, 4);
    EXPECT_EQ(pieces[1].size, 50);
    EXPECT_EQ(pieces[2].size, 40);
    EXPECT_EQ(pieces[4].size, 20);
    EXPECT_FALSE(pieces[2].symbol.color);
    EXPECT_EQ(pieces[4].symbol.color, ParseColor("#FF000080"));
}

TEST_F(TextLayoutTest, WhatOnlyLooksLikeATagIsShown) {
    for (const char* text : {"1 < 2 > 0", "<bool>", "<color=red>", "<size=>", "<size=nan>", "<sprite=-1>", "<size=4"}) {
        EXPECT_EQ(Lines(text, 0), text);
    }
    // Cut-off and stray UTF-8 bytes and the carriage return show nothing, and the tag right after
    // a cut-off character is still obeyed.
    EXPECT_EQ(Lines("a\xE4\xB8<size=40>\xFF\x80z\r", 0), "az");
}

TEST_F(TextLayoutTest, KerningGapsAndSpritesCountInTheWidthButColoursDoNot) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_EQ(Width("A<color=#ffffff00>V"), Width("AV"));
    // 0.3 em at size 40 is 12.
    EXPECT_FLOAT_EQ(Width("H<space=.3em>H"), Width("HH") + 12);
    EXPECT_GT(Width("<size=+6><sprite=0>"), Width("<sprite=0>"));
    EXPECT_EQ(Width("<sprite=999>"), 0);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndHyphensAndSplitsOnlyAWordThatIsTooLong) {
    format.wrap = true;
    // The blanks at the break vanish instead of opening the next line.
    EXPECT_EQ(Lines("one two   six", Width("one two")), "one two|six");
    EXPECT_EQ(Lines("a ten-pack", Width("a ten-pa")), "a ten-|pack");
    EXPECT_EQ(Lines("HHHHH", Width("HH")), "HH|HH|H");
    // Not even one letter fits in a width of 1, yet a line takes at least one, so layout always
    // moves on.
    EXPECT_EQ(Lines("a b\nc", 1), "a|b|c");
    layout.SetText("a\n\nb", Tags::Obeyed);
    EXPECT_FLOAT_EQ(layout.Measure(format, 0).y, 3 * 40 * format.lineHeight);
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndCentresTheCapitals) {
    const float width = Width("H");
    const Vec2 centred = Arrange("H")[0].pen;
    EXPECT_FLOAT_EQ(centred.x, 500 - width / 2);
    // The middle of the capital's height, not of the line, sits at half the box height of 100.
    EXPECT_FLOAT_EQ(centred.y + Fonts::Instance().CapHeight() * 40 / 2, 50);

    format.align = TextAlign::Right;
    format.verticalAlign = TextVerticalAlign::Top;
    const Vec2 cornered = Arrange("H")[0].pen;
    EXPECT_FLOAT_EQ(cornered.x, 1000 - width);
    EXPECT_GT(cornered.y, centred.y + 20);
}

TEST_F(TextLayoutTest, AutoSizeFindsTheLargestSizeThatFitsWithoutSplittingAWord) {
    const float width = Width("Penitentiary");
    format.autoSize = true;
    format.wrap = true;
    // At 76% of the width the word would fit at 30.4, which gives 30. The tall box could hold
    // larger letters if the word were split, but it is not. The third case is bound by height, and
    // the last falls back to the minimum.
    const std::pair<Vec2, float> cases[] = {
        {{width, 40}, 40}, {{width * 0.76F, 500}, 30}, {{width, 23}, 25}, {{5, 5}, format.minSize}};
    for (const auto& [box, size] : cases) {
        Arrange("Penitentiary", box);
        EXPECT_EQ(layout.FontSize(), size);
    }
}

TEST_F(TextLayoutTest, LoadsTheFallbackFontOnlyForACharacterThatNeedsIt) {
    Arrange("Café \t\n×2…");
    EXPECT_FALSE(Fonts::Instance().HasLoadedFallback());
    const auto pieces = Arrange("a命令");
    EXPECT_NE(pieces[1].font, pieces[0].font);
    // Glyph 0 is the font's sign for a missing character.
    EXPECT_NE(pieces[1].glyph, 0u);
}

}  // namespace
}  // namespace Engine

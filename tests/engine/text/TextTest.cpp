/*
 * Draws text on a canvas and counts what reaches the renderer, the glyph atlas and the allocator.
 * A label is built from XML, frames are stepped and drawn, and the counts are compared before and
 * after a change. Because both steps happen in each frame, the tests can say in which frame a cost
 * arises.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "support/Allocations.h"
#include "support/engine/CanvasTest.h"

namespace Engine {
namespace {

class TextTest : public Testing::CanvasTest {
protected:
    Text& ShowText(std::string_view attributes) {
        // The text goes into an XML attribute, so a tag's opening bracket is written as an entity
        // here, while SetText takes it plainly.
        Show(fmt::format(R"(<Object name="Label" size="400 100"><Text {}/></Object>)", attributes));
        return The<Text>("Label");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            GetWorld().Step(1.0 / 60);
            Draw();
        }
    }

    size_t Quads() const {
        size_t vertices = 0;
        for (const auto& call : renderer.DrawCalls()) vertices += call.vertexCount;
        // A quad has four vertices.
        return vertices / 4;
    }
};

TEST_F(TextTest, DrawsShadowOutlineAndFaceInOneCallAndNothingOfAHiddenLetter) {
    Text& text = ShowText(R"(text="a b&lt;color=#ffffff00>c")");
    Frames(1);
    EXPECT_EQ(renderer.DrawCalls().size(), 1u);
    // Letters a and b give three quads each, for shadow, outline and face. The blank and the fully
    // transparent c give none.
    EXPECT_EQ(Quads(), 6u);

    text.SetActive(false);
    Text& plain = ShowText(R"(text="ab" outline="false")");
    Frames(1);
    EXPECT_EQ(Quads(), 2u);
    plain.SetMaterial({.outlineWidth = 0.1F});
    Frames(1);
    EXPECT_EQ(Quads(), 6u);
}

TEST_F(TextTest, AnAnimationRasterisesNothingUntilItRestsAtANewSize) {
    Text& text = ShowText(R"(text="Welcome back")");
    Frames(2);
    const size_t pictures = GlyphAtlas::Instance().PictureCount();
    text.Transform().SetLocalScale(0);
    Tweens::Scale(text.GetObject(), 2, 0.5F);
    // The tween takes 30 frames, so after 29 the text is still moving and uses the pictures it
    // has.
    Frames(29);
    EXPECT_EQ(GlyphAtlas::Instance().PictureCount(), pictures);
    Frames(3);
    // At rest, each glyph gets a second picture for the new scale, and the earlier ones are kept.
    EXPECT_EQ(GlyphAtlas::Instance().PictureCount(), 2 * pictures);

    renderer.Resize({1080, 1920});
    Frames(1);
    EXPECT_EQ(GlyphAtlas::Instance().PictureCount(), 3 * pictures);
}

TEST_F(TextTest, ACounterAllocatesNothingOnceItsDigitsAreKnown) {
    Text& text = ShowText(R"(text="&lt;sprite=0> 0123456789 a long caption" autoSize="true" minSize="36")");
    Frames(3);
    // Counted after three frames, so that the first layout and drawing are left out.
    const size_t before = Testing::AllocationCount();
    Frames(3);
    text.SetText("<sprite=0> 0123456789 a long caption");
    EXPECT_EQ(Testing::AllocationCount(), before);
    text.SetText("<sprite=0> 98765");
    Frames(3);
    EXPECT_EQ(Testing::AllocationCount(), before);
    text.SetText("New letters");
    Frames(1);
    // Unknown letters do allocate, which shows that the counter would have noticed the cases
    // above.
    EXPECT_GT(Testing::AllocationCount(), before);
}

TEST_F(TextTest, AFitterFollowsTheText) {
    Object& label = Build(R"(<Object name="Label" size="200 0">
                               <Text text="one" wrap="true"/><ContentSizeFitter vertical="true"/></Object>)");
    Step();
    const float oneLine = label.Transform().Size().y;
    label.RequireComponent<Text>().SetText("one line and another");
    Step();
    // At a width of 200 the longer text wraps to two lines, and the fitter doubles the height.
    EXPECT_FLOAT_EQ(label.Transform().Size().y, 2 * oneLine);
}

TEST_F(TextTest, TheAtlasMayFillUpWithinAPictureAndSettlesOnOneTexture) {
    ShowText(R"(size="500" text="ABCDEFGHIJKLMNOPQRSTUVWXYZ")");
    Frames(1);
    EXPECT_EQ(GlyphAtlas::Instance().Generation(), 2u);
    Frames(2);
    // The generation stays at 2 in later frames: the atlas was replaced once, while the first
    // picture was drawn, and not again for the same letters.
    EXPECT_EQ(GlyphAtlas::Instance().Generation(), 2u);
    ASSERT_EQ(renderer.DrawCalls().size(), 1u);
    EXPECT_EQ(renderer.DrawCalls()[0].texture->size.x, GlyphAtlas::MaxSide);
}

TEST_F(TextTest, NoJumbleOfTagsAndBytesBreaksIt) {
    // Many scraps are halves of tags that join by chance, as "<size=", "1e30" and ">" do. The last
    // one needs its length given, since a plain literal would end at the zero byte.
    const std::string_view scraps[] = {
        "<",        ">",    "<size=", "<voffset=",  "<space=",      "<sprite=",     "<color=#", "</size>", "-",
        "9999",     "1e30", "0",      ".5",         "em>",          "ff00ff>",      " ",        "\n",      "W",
        "\xF4\x90", "\xBF", "命",     "<size=-99>", "<size=999em>", "<space=-900>", {"\0", 1}};
    Text& text = ShowText(R"(wrap="true" autoSize="true")");
    for (int round = 0; round < 300; ++round) {
        std::string jumble;
        for (int i = random.Range(0, 40); i > 0; --i) jumble += scraps[random.Next() % std::size(scraps)];
        text.SetText(jumble);
        // One sum covers the three values, because an infinity or NaN in any of them makes it
        // non-finite.
        ASSERT_TRUE(std::isfinite(text.PreferredWidth() + text.PreferredHeight() + text.FontSize())) << jumble;
        if (round % 50 == 0) Frames(1);  // Giant letters are slow to draw.
    }
}

}  // namespace
}  // namespace Engine

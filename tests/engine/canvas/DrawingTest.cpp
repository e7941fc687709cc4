/*
 * Shows small canvases written as XML and checks the draw calls, vertices and pixels that result:
 * order, culling, clipping, colours, batching, sprites and the loading of their pages. Vertices()
 * and QuadColors() draw and read the geometry that reached the renderer, while TakePicture() and
 * PixelAt() read finished pixels. Resizing and removing components are followed by a step before
 * the result is checked. Pages decode on other threads, so tests that need a newly decoded one
 * wait for the pending work first.
 */
#include <random>
#include <set>

#include <glm/geometric.hpp>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HitArea.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Reach.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/canvas/sprites/SpriteIndex.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/PendingWork.h"
#include "support/engine/CanvasTest.h"

namespace Engine {
namespace {

// Each instance makes a texture of its own, so graphics with different instances cannot be drawn
// with one texture.
class StillPicture : public Engine::TextureSource {
    const Platform::Texture* TextureToDraw() override { return _texture.get(); }

    std::unique_ptr<Platform::Texture> _texture = Platform::Use<Platform::Renderer>().CreateTexture({2, 2});
};

using Platform::Rgba;
using Platform::Vertex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};

class Drawing : public Testing::CanvasTest {
protected:
    // Draws a new frame and joins its vertices in the order of the draw calls, so what lies
    // further back comes first where shapes overlap.
    std::vector<Vertex> Vertices() {
        Draw();
        std::vector<Vertex> all;
        for (const auto& call : renderer.DrawCalls()) std::ranges::copy(renderer.VerticesOf(call), back_inserter(all));
        return all;
    }

    std::vector<Rgba> QuadColors() {
        const std::vector<Vertex> vertices = Vertices();
        std::vector<Rgba> colors;
        // Takes one colour for four vertices, which holds for plain quads in one colour but not
        // for clipped shapes with another number of corners.
        for (size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
        return colors;
    }

    void TakePicture() {
        Draw();
        _picture = renderer.ReadPixels();
    }

    // Reads the picture of the last TakePicture(), so a change to the canvas shows only after
    // another one. The point is in stage units, with the origin in the middle.
    Rgba PixelAt(Vec2 point) const {
        const glm::ivec2 pixel(InWindow(point));
        return _picture.At(pixel.x, pixel.y);
    }

private:
    Platform::Bitmap _picture;
};

TEST_F(Drawing, TheStageFitsAnyWindow) {
    struct Case {
        glm::ivec2 window;
        float stageHeight;
        Vec2 topLeftInWindow;
    };
    const Object& canvas = Show("");
    // The stage stays 1080 wide, and its height follows the window between 1920 and 2560. A window
    // of 1600 by 960 shows it at 1/2, so it takes 540 pixels and leaves 530 at each side. One of
    // 270 by 1000 shows it at 1/4 and would need a height of 4000; capped at 2560 it takes 640
    // pixels and leaves 180 above.
    for (const Case& shape : {Case{{540, 960}, 1920, {0, 0}}, Case{{540, 1200}, 2400, {0, 0}},
                              Case{{1600, 960}, 1920, {530, 0}}, Case{{270, 1000}, 2560, {0, 180}}}) {
        renderer.Resize(shape.window);
        Step();
        EXPECT_EQ(canvas.Transform().Size(), Vec2(1080, shape.stageHeight));
        const Vec2 topLeft = Screen::WorldToWindow().Point(canvas.Transform().WorldCorners()[1]);
        EXPECT_LT(glm::distance(topLeft, shape.topLeftInWindow), 0.01F);
    }
}

TEST_F(Drawing, LayersComeBeforeOrdersAndOrdersBeforeTheHierarchy) {
    // A has the lowest order and stands first, yet Dialog lies above HUD, so it comes last.
    // Inherits does not set overrideSorting, so its Guide layer is ignored and it sorts with B.
    Show(R"(
        <Object name="A" size="9"><Canvas overrideSorting="true" sortingLayer="Dialog" sortingOrder="-5"/>
          <Image color="#FF0000"/></Object>
        <Object name="B" size="9"><Canvas overrideSorting="true" sortingLayer="HUD" sortingOrder="9"/>
          <Object name="Inherits" size="9"><Canvas sortingLayer="Guide"/><Image color="#00FF00"/></Object></Object>
        <Object name="C" size="9"><Canvas overrideSorting="true" sortingLayer="HUD" sortingOrder="1"/>
          <Image color="#0000FF"/></Object>
        <Object name="D" size="9"><Image color="#000000"/></Object>)");
    EXPECT_THAT(QuadColors(), ElementsAre(Black, Blue, Green, Red));
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawnAndKnowsIt) {
    // Each hidden image has a reason of its own. The mask covers -4.5 to 4.5, so a child at 50
    // lies outside it and shows only if it is not maskable.
    Show(R"(
        <Object name="Shown" size="9"><Image/></Object>
        <Object name="OffScreen" size="9" position="5000 0"><Image/></Object>
        <Object name="Flat" size="9" scale="0"><Image/></Object>
        <Object name="Faded" size="9"><CanvasGroup alpha="0"/><Image/></Object>
        <Object name="Thin" size="0 9"><Image/></Object>
        <Object name="Hit" size="9"><HitArea/></Object>
        <Object name="Mask" size="9"><RectMask/>
          <Object name="Clipped" size="9" position="50 0"><Image/></Object>
          <Object name="Exempt" size="9" position="50 0"><Image maskable="false"/></Object>
        </Object>)");
    EXPECT_EQ(QuadColors().size(), 2U);
    // WasDrawn() is asked after the step that follows the draw, here and at the end.
    Step();
    for (const char* path : {"Shown", "Mask/Exempt"}) EXPECT_TRUE(The<Image>(path).WasDrawn()) << path;
    for (const char* path : {"OffScreen", "Flat", "Faded", "Thin", "Mask/Clipped"}) {
        EXPECT_FALSE(The<Image>(path).WasDrawn()) << path;
    }
    EXPECT_FALSE(The<HitArea>("Hit").WasDrawn());

    At("Shown").SetActive(false);
    Draw();
    Step();
    EXPECT_FALSE(The<Image>("Shown").WasDrawn());
}

// A field is a hit area too, but one that draws: its caret blinks while it has the keyboard.
TEST_F(Drawing, AFieldWithTheKeyboardBlinksItsCaret) {
    Show(R"(<Object name="Field" size="400 80"><InputField text="Line"/>
              <Object name="Line" stretch="10"><Text align="left"/></Object></Object>)");
    Tap({0, 0});
    // A set, since it does not matter how long each phase lasts: within 60 frames both the empty
    // field and the lone caret must occur.
    std::set<size_t> quads;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        quads.insert(QuadColors().size());
    }
    EXPECT_THAT(quads, ElementsAre(0U, 1U));
}

// A row that promises where all below it lies is skipped, by drawing and by the pointer, only while that misses the
// stage, masks or none: here its spark, which lies above it, reaches onto the stage from below, and its particles,
// which have no extent, would otherwise always be drawn. Where it comes back, it is drawn in that frame.
TEST_F(Drawing, AnObjectIsSkippedOnlyWhileAllThatItPromisesLiesOffTheStage) {
    Show(R"(<Object name="Row" size="100"><Reach margin="0 100 0 0"/>
              <Object name="Spark" size="20" position="0 130"><HitArea/></Object>
              <Object name="Particles"><ParticleSystem sprites="Common/fx-dot"/></Object></Object>)");
    const float stageBottom = -Screen::Size().y / 2;
    // The margin extends the row's reach by 100 upwards. With the row's top 80 below the stage it
    // still covers the lowest 20, so the particles are drawn. At 110 it ends 10 short and they are
    // skipped, unless the component is disabled.
    const struct {
        float rowTopBelowTheStage;
        bool promised;
        bool drawn;
    } cases[] = {{80, true, true}, {110, true, false}, {110, false, true}, {70, true, true}};
    for (const auto& [below, promised, drawn] : cases) {
        // Half the row's height, 50, turns the distance of its top edge into the position of its
        // centre.
        At("Row").Transform().SetLocalPosition({0, stageBottom - below - 50});
        The<Reach>("Row").SetEnabled(promised);
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            Draw();
        }
        EXPECT_EQ(The<ParticleSystem>("Row/Particles").WasDrawn(), drawn) << below << (promised ? " promised" : "");
        // The spark's top edge lies 90 above the row's.
        const Vec2 justOnStage{0, stageBottom + 2};
        // The point lies 2 above the stage's edge. At 80 the spark reaches 10 above that edge and
        // is hit; at 110 it ends 20 below.
        EXPECT_EQ(!EventSystem::Instance().RaycastAll(justOnStage / Screen::DesignPixelsPerUnit).empty(),
                  below < 90 - 2)
            << below;
    }
}

TEST_F(Drawing, ColourTintAndGroupsMultiply) {
    Show(R"(<Object name="Outer"><CanvasGroup alpha="0.8"/>
              <Object name="Inner" size="9"><Image color="#FF00FF"/><CanvasGroup alpha="0.5"/></Object></Object>)");
    // Group alphas of 0.8 and 0.5 give 0.4, and 0.4 * 255 = 102. The colour channels are
    // multiplied by the alpha too, so full red and blue become 102 as well.
    EXPECT_THAT(QuadColors(), ElementsAre(Rgba{102, 0, 102, 102}));

    The<Image>("Outer/Inner").CrossFadeColor({0, 1, 1, 1}, 1);
    // Thirty steps are half of the one-second fade: red is at 0.5, and 102 * 0.5 = 51.
    Step(30);
    EXPECT_THAT(QuadColors(), ElementsAre(Rgba{51, 0, 102, 102}));
    Step(60);
    EXPECT_THAT(QuadColors(), ElementsAre(Rgba{0, 0, 102, 102}));
}

TEST_F(Drawing, AComponentAddedOrRemovedLaterDrawsOrStops) {
    Show(R"(<Object name="Outer"><CanvasGroup alpha="0.8"/>
              <Object name="Inner" size="9"><Image color="#FF00FF"/><CanvasGroup alpha="0.5"/></Object></Object>)");
    At("Outer").GetComponent<CanvasGroup>()->DestroyComponent();
    Step();
    // Without the outer group 0.5 remains, and 127.5 is rounded to 128.
    EXPECT_THAT(QuadColors(), ElementsAre(Rgba{128, 0, 128, 128}));

    At("Outer/Inner").AddComponent<Image>().SetColor({0, 1, 0, 1});
    EXPECT_THAT(QuadColors(), ElementsAre(Rgba{128, 0, 128, 128}, Rgba{0, 128, 0, 128}));
    // GetComponent returns the older of the two images, so the magenta one goes and the green one
    // stays.
    At("Outer/Inner").GetComponent<Image>()->DestroyComponent();
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Rgba{0, 128, 0, 128}));
}

TEST_F(Drawing, ClippingCutsThePictureAndDoesNotSqueezeIt) {
    Show(R"(<Object name="Mask" size="100"><RectMask/><Object name="Raw" size="200"><RawImage/></Object></Object>)");
    The<RawImage>("Mask/Raw").SetTexture(std::make_shared<StillPicture>());
    RectTransform& raw = At("Mask/Raw").Transform();
    raw.SetLocalPosition({70, 80});

    for (const auto& [degrees, mirror] : {std::pair{0.0F, 1.0F}, {0.0F, -1.0F}, {30.0F, 1.0F}}) {
        raw.SetLocalRotation(degrees);
        raw.SetLocalScale({mirror, 1});
        const std::vector<Vertex> vertices = Vertices();
        EXPECT_GE(vertices.size(), 3U);
        for (const Vertex& vertex : vertices) {
            const Vec2 world = Screen::WindowToWorld().Point(vertex.position);
            // World units become design pixels here. The mask reaches 50 from the centre, and 0.01
            // allows for rounding.
            EXPECT_LT(std::max(std::abs(world.x), std::abs(world.y)) * Screen::DesignPixelsPerUnit, 50.01F);
            const Vec2 local = raw.WorldToLocal().Point(world);
            // A clipped corner must keep the picture coordinate of its place in the whole image.
            // Upright, the mask's right edge at 50 is local 50 - 70 = -20, so u is 0.5 - 0.1 =
            // 0.4; a squeezed picture would have 1 there.
            EXPECT_LT(glm::distance(vertex.uv, Vec2(0.5F + local.x / 200, 0.5F - local.y / 200)), 0.001F);
        }
    }
}

TEST_F(Drawing, RowsWithAVideoEachShareTheirOtherDrawCalls) {
    std::string rows;
    for (int row = 0; row < 10; ++row) {
        rows += fmt::format(R"(
            <Object name="{}" size="900 170" position="0 {}"><Image/>
              <Object name="Video" stretch="10"><RawImage/></Object>
              <Object name="Frame" stretch="0"><Image/></Object>
              <Object name="Label" size="50"><RawImage/></Object>
            </Object>)",
                            row, 850 - row * 180);
    }
    const auto letters = std::make_shared<StillPicture>();
    for (const auto& row : Show(rows).Children()) {
        row->Find("Video")->RequireComponent<RawImage>().SetTexture(std::make_shared<StillPicture>());
        row->Find("Label")->RequireComponent<RawImage>().SetTexture(letters);
    }
    // Ten videos with a texture each, plus one call each for the row images, the frames and the
    // labels. The rows are 170 high and 180 apart, so they do not overlap and their parts can be
    // gathered across rows.
    EXPECT_EQ(Draw(), 13U);
}

TEST_F(Drawing, BatchingNeverSwapsShapesThatOverlap) {
    const std::array textures{renderer.CreateTexture({1, 1}), renderer.CreateTexture({1, 1}),
                              renderer.CreateTexture({1, 1})};
    // A fixed seed, so that the same shapes come up in each run.
    std::mt19937 dice(7);
    std::vector<Rect> shapes;
    DrawList list;
    for (std::uint8_t id = 0; id < 200; ++id) {
        // Some lie partly off the window, and some far beyond it; a few are large.
        const Vec2 position(static_cast<float>(dice() % 1100) - 300, static_cast<float>(dice() % 1500) - 300);
        const unsigned side = id % 10 == 0 ? 700 : 90;
        const Rect shape = shapes.emplace_back(Rect{position, {1 + dice() % side, 1 + dice() % side}});
        // The id travels in the red channel, so the vertices tell later which shape was drawn
        // when. Ids up to 199 fit into its byte.
        const Vertex corners[] = {{shape.Min(), {id}}, {shape.Max(), {id}}, {{shape.Min().x, shape.Max().y}, {id}}};
        list.Add(textures[dice() % textures.size()].get(), Platform::Blend::Normal, corners);
        list.EndRun();
    }
    DrawList::Calls calls;
    list.Submit(renderer, calls);

    std::vector<int> drawn;
    for (const auto& call : renderer.DrawCalls()) {
        for (size_t i = 0; i < call.vertexCount; i += 3) drawn.push_back(renderer.VerticesOf(call)[i].color.r);
    }
    ASSERT_EQ(drawn.size(), shapes.size());
    // Drawn strictly in order, random picks from three textures would need about 133 calls, so
    // shapes must have been moved together.
    EXPECT_LT(renderer.DrawCalls().size(), 30U);
    for (size_t later = 0; later < drawn.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            // A higher id before a lower one means that the two were swapped, which is allowed
            // only where their rectangles are apart.
            ASSERT_FALSE(drawn[earlier] > drawn[later] && shapes[drawn[earlier]].Overlaps(shapes[drawn[later]]));
        }
    }
}

TEST_F(Drawing, ImagesAndMaterialsLookAsAsked) {
    // Wider than the stage, which takes 540 of the 800 pixels, so the surround shows beyond 540
    // stage units to either side.
    renderer.Resize({800, 960});
    Show(R"(
        <Surround color="#0000FF"/>
        <Object name="Bar" size="400 100" position="0 800"><Image type="Filled" fillAmount="0.25" color="#FF0000"/></Object>
        <Object name="Dial" size="200" position="0 500">
          <Image type="Filled" fill="Clockwise" fillAmount="0.75" color="#00FF00"/></Object>
        <Object name="Sliced" size="800 200" position="0 200"><Image sprite="Common/rounded" color="#FF0000"/></Object>
        <Object name="Kept" size="800 100"><Image sprite="Common/white" preserveAspect="true" color="#FF0000"/></Object>
        <Object name="Grey" size="300 120" position="0 -200"><Image sprite="Common/button-green" material="Grey"/></Object>
        <Object name="Graded" size="300" position="0 -600">
          <Image><material kind="TwoColor" firstColor="#FF0000" secondColor="#0000FF"/></Image></Object>)");
    TakePicture();

    // The bar starts at -200 and fills a quarter of 400, up to -100. The dial runs clockwise from
    // the top, so the missing quarter is the upper left. The sliced sprite keeps its corner small:
    // empty 3 units in from it, full 40 along. The sprite with its aspect kept is 100 wide in a
    // box of 800, so it ends at 50.
    const std::pair<Vec2, Rgba> expected[] = {{{-110, 800}, Red},  {{-90, 800}, Black}, {{80, 570}, Green},
                                              {{-80, 430}, Green}, {{-80, 570}, Black}, {{-397, 297}, Black},
                                              {{-360, 294}, Red},  {{45, 0}, Red},      {{55, 0}, Black},
                                              {{-700, 0}, Blue},   {{700, 0}, Blue}};
    for (const auto& [point, color] : expected) EXPECT_EQ(PixelAt(point), color) << point.x << " " << point.y;
    EXPECT_GT(PixelAt({0, -460}).r, 230);
    EXPECT_GT(PixelAt({0, -740}).b, 230);

    // The grey copy is cut from its page on another thread, and the sprite shows as it is until then.
    const Rgba asItIs = PixelAt({0, -200});
    EXPECT_GT(asItIs.g, asItIs.r);
    Step(2);
    TakePicture();
    const Rgba grey = PixelAt({0, -200});
    // More than 60 rules out black, whose channels are equal too.
    EXPECT_TRUE(grey.r > 60 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(Drawing, AnUnknownSpriteIsReportedWithItsLine) {
    EXPECT_THAT([&] { Build("<Object name='A'>\n<Image sprite='Common/no-such'/></Object>"); },
                ThrowsMessage<FieldError>(testing::AllOf(HasSubstr(":2"), HasSubstr("Common/no-such"))));
}

TEST_F(Drawing, APageIsDecodedAtTheSizeThatTheWindowShowsAndAgainWhenTheWindowGrows) {
    const auto textureSize = [&] {
        Draw();
        return renderer.DrawCalls().at(0).texture->size;
    };
    renderer.Resize({540, 960});
    Show(R"(<Object name="Logo" size="960 380"><Image sprite="Pictures/logo"/></Object>)");
    // This window shows the stage at half size, so 960 by 380 needs no more than 480 by 190.
    EXPECT_EQ(textureSize(), glm::ivec2(480, 190));

    renderer.Resize({1080, 1920});
    Step();
    Platform::PendingWork::WaitForAll();
    EXPECT_EQ(textureSize(), glm::ivec2(960, 380));
    // Shrinking the window does not bring the smaller texture back.
    renderer.Resize({540, 960});
    Step();
    EXPECT_EQ(textureSize(), glm::ivec2(960, 380));
}

TEST_F(Drawing, APageIsDecodedFromItsHalfSizePictureWhenThatIsSharpEnough) {
    const PageEntry& logo = SpriteIndex::Get().Pages().at(SpriteIndex::Get().Find("Pictures/logo")->page);
    ASSERT_TRUE(logo.half);
    EXPECT_EQ(logo.half->size, glm::ivec2(480, 190));
    EXPECT_EQ(logo.AtLeast({480, 190}).path, logo.half->path);
    EXPECT_EQ(logo.AtLeast({100, 20}).path, logo.half->path);
    // One pixel more in either direction is enough to need the full picture.
    EXPECT_EQ(logo.AtLeast({481, 190}).path, logo.file.path);
    EXPECT_EQ(logo.AtLeast({480, 191}).path, logo.file.path);
}

// A decode that another thread finishes while a picture is drawn gives the graphics that follow the sharper texture,
// and those before it still draw with the old one.
TEST_F(Drawing, ARegionIsGoodUntilTheEndOfTheNextFrameThoughASharperTextureReplacesIt) {
    renderer.Resize({540, 960});
    Show(R"(<Object name="Logo" size="960 380"><Image sprite="Pictures/logo"/></Object>)");
    Draw();
    const SpriteEntry& logo = Sprite::Named("Pictures/logo").Entry();
    // A plain pointer that does not keep the texture alive: reading its size at the end relies on
    // the pages holding the old texture after its replacement.
    const Platform::Texture* drawnWith = AtlasPages::Instance().RegionOf(logo).texture;

    renderer.Resize({1080, 1920});
    Step();
    Platform::PendingWork::WaitForAll();
    EXPECT_NE(AtlasPages::Instance().RegionOf(logo).texture, drawnWith);
    EXPECT_EQ(drawnWith->Size(), glm::ivec2(480, 190));
}

TEST_F(Drawing, APageIsKeptOnlyWhileItIsShown) {
    for (const char* name : {"Pictures/logo", "Common/white"}) {
        const Sprite sprite = Sprite::Named(name);
        const auto isLoaded = [&] { return AtlasPages::Instance().IsLoaded(sprite.Entry().page); };
        // Six tenths of the limit: one pause stays within it, while two in a row come to 1.2 times
        // the limit.
        const auto idle = [&] { GetWorld().Step(AtlasPages::IdleSecondsBeforeRelease * 0.6); };
        Show(fmt::format(R"(<Object name="Shown" size="100"><Image sprite="{}"/></Object>)", name));
        EXPECT_FALSE(isLoaded()) << name;

        sprite.Preload();
        Platform::PendingWork::WaitForAll();
        EXPECT_TRUE(sprite.IsReady());
        // The two pauses of this loop would already exceed the limit together, so the page
        // survives because Draw() starts the count again.
        for (int i = 0; i < 2; ++i) {
            Draw();
            idle();
            EXPECT_TRUE(isLoaded()) << name;
        }
        idle();
        EXPECT_FALSE(isLoaded()) << name;
        // A released page does not keep the image from being drawn: the next draw still has its
        // one call.
        EXPECT_EQ(Draw(), 1U);
        At("Shown").Destroy();
    }
}

}  // namespace
}  // namespace Engine

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/TextureSource.h"
#include "engine/canvas/drawing/CanvasRenderer.h"
#include "engine/text/Text.h"
#include "platform/PendingWork.h"
#include "support/engine/CanvasTest.h"

namespace Engine {
namespace {

using Platform::Vertex;

/// What the renderer was given, call by call.
struct Submitted {
    std::vector<const Platform::Bitmap*> textures;
    std::vector<Vertex> vertices;

    bool operator==(const Submitted& other) const {
        const auto same = [](const Vertex& one, const Vertex& another) {
            return one.position == another.position && one.color == another.color && one.uv == another.uv;
        };
        return textures == other.textures && std::ranges::equal(vertices, other.vertices, same);
    }
};

class Keeping : public Testing::CanvasTest {
protected:
    /// Draws the picture as the game does, taking what it can from the last one, and then afresh: the two must be the
    /// same. Answers how many graphics could have kept their shapes the second time.
    size_t ExpectKeptAsFresh(std::string_view after) {
        CanvasRenderer& canvas = CanvasRenderer::Instance();
        Draw();
        const Submitted kept = Recorded();
        canvas.CheckKeeping(true);
        Draw();
        const CanvasRenderer::Check check = *canvas.KeepingChecked();
        canvas.CheckKeeping(false);
        EXPECT_EQ(check.differed, 0U) << "after " << after;
        EXPECT_EQ(check.treesDiffered, 0U) << "after " << after;
        EXPECT_TRUE(Recorded() == kept) << "after " << after;
        treesCompared = check.treesCompared;
        return check.compared;
    }

    /// Of the last `ExpectKeptAsFresh`: the trees that the first drawing could take whole.
    size_t treesCompared = 0;

private:
    Submitted Recorded() const {
        Submitted submitted;
        for (const auto& call : renderer.DrawCalls()) {
            submitted.textures.push_back(call.texture.get());
            std::ranges::copy(renderer.VerticesOf(call), std::back_inserter(submitted.vertices));
        }
        return submitted;
    }
};

// What the game reaches seldom, or only on some windows: round fills, tiles under a mask, grey copies that arrive some
// frames late, a grey that pulses, sprites in a text, and pages that are decoded again for a larger window.
TEST_F(Keeping, WhatAGraphicTakesFromTheLastPictureIsWhatItWouldDrawAfresh) {
    renderer.Resize({540, 960});
    Show(R"(
        <Object name="Dial" size="200" position="-300 700">
          <Image sprite="Common/circle" type="Filled" fill="Clockwise" fillAmount="0.3"/></Object>
        <Object name="Mask" size="500 300" position="200 700"><RectMask/>
          <Object name="Wall" size="600 400"><Image sprite="Common/tile-brick" type="Tiled"/></Object></Object>
        <Object name="Slices" size="600 150" position="0 400">
          <Image sprite="Common/rounded" type="Filled" fillAmount="0.6"/></Object>
        <Object name="Fitted" size="600 100" position="0 200"><Image sprite="Common/button-green" preserveAspect="true"/>
        </Object>
        <Object name="Grey" size="300 120" position="-250 0"><Image sprite="Common/button-green" material="Grey"/></Object>
        <Object name="Pulse" size="300 120" position="250 0">
          <Image sprite="Common/button-blue" material="AnimatedGrey"/></Object>
        <Object name="Label" size="700 100" position="0 -300">
          <Text text="Pay &lt;sprite=0> &lt;color=#FF0000>now" autoSize="true"/></Object>
        <Object name="Greyed" size="700 100" position="0 -500"><Text text="&lt;sprite=1> 250" material="Grey"/></Object>)");
    constexpr size_t Graphics = 8;

    const auto after = [&](const char* what, const std::function<void()>& change) {
        change();
        Step();
        // A decode that ends between the two drawings would give them different textures.
        Platform::PendingWork::WaitForAll();
        EXPECT_EQ(ExpectKeptAsFresh(what), Graphics) << "after " << what;
    };
    after("the first picture", [] {});
    after("the grey copies are ready", [&] { Step(2); });
    after("half a second", [&] { Wait(0.5); });
    after("the dial fills", [&] { The<Image>("Dial").SetFillAmount(0.8F); });
    after("the wall moves in its mask", [&] { At("Mask/Wall").Transform().SetLocalPosition({40, -30}); });
    after("the mask shrinks around the wall", [&] { At("Mask").Transform().SetSize({400, 250}); });
    after("the slices empty", [&] { The<Image>("Slices").SetFillAmount(0.2F); });
    after("the fitted image takes another pivot", [&] { At("Fitted").Transform().SetPivot({0, 0}); });
    after("the label changes",
          [&] { The<Text>("Label").SetText("Pay <sprite=2> <color=#00FF00>later, when you can"); });
    after("the label fades", [&] { The<Text>("Label").SetAlpha(0.5F); });
    after("the label takes an outline", [&] { The<Text>("Label").SetMaterial({.outlineWidth = 0.2F}); });
    // Its first picture is drawn, as a rule, while the sharper pages are being decoded.
    after("the window grows", [&] {
        renderer.Resize({1080, 1920});
        Step();
        Draw();
    });
    after("the window narrows", [&] { renderer.Resize({900, 1920}); });
}

// A kept graphic's shapes lie in its own store, to which the last list refers: one that goes, or that is hidden or
// disabled for a picture and comes back, must leave the pictures as they would be drawn afresh.
TEST_F(Keeping, AGraphicThatGoesOrMissesAPictureLeavesTheOthersAsTheyWouldBeDrawnAfresh) {
    Show(R"(
        <Object name="Green" size="200 100" position="-200 0"><Image sprite="Common/button-green"/></Object>
        <Object name="Blue" size="200 100" position="200 0"><Image sprite="Common/button-blue"/></Object>
        <Object name="Label" size="400 100" position="0 300"><Text text="Kept"/></Object>)");
    const auto after = [&](const char* what, size_t kept, const std::function<void()>& change) {
        change();
        Step();
        EXPECT_EQ(ExpectKeptAsFresh(what), kept) << "after " << what;
    };
    after("the first picture", 3, [] {});
    after("one is hidden", 2, [&] { At("Green").SetActive(false); });
    after("it is shown again", 3, [&] { At("Green").SetActive(true); });
    after("another is disabled", 2, [&] { The<Image>("Blue").SetEnabled(false); });
    after("it is enabled again", 3, [&] { The<Image>("Blue").SetEnabled(true); });
    after("the label changes", 3, [&] { The<Text>("Label").SetText("Drawn afresh"); });
    after("one goes", 2, [&] { At("Green").Destroy(); });
    after("another goes", 1, [&] { At("Label").Destroy(); });
}

// A tree in which nothing changed is drawn as the last picture drew it, without a walk down it; whatever changes deep
// in it, the tree is drawn afresh. Its sibling stays the same throughout, and is taken whole.
TEST_F(Keeping, ATreeIsTakenWholeOnlyUntilSomethingInItChanges) {
    Show(R"(
        <Object name="Card" size="500 400" position="0 200"><Image sprite="Common/rounded"/>
          <Object name="Title" size="400 80" position="0 120"><Text text="Wardens"/></Object>
          <Object name="Badge" size="120 120" position="-150 -60"><Image sprite="Common/circle"/>
            <Object name="Dot" size="40 40" position="30 30"><Image sprite="Common/circle" color="#FF0000"/></Object>
          </Object>
          <Object name="Count" size="100 60" position="0 -20"><Text text="7"/></Object>
          <Object name="Faded" size="200 80" position="100 -80"><CanvasGroup alpha="0.5"/>
            <Image sprite="Common/button-blue"/></Object>
          <Object name="Empty" size="100 100" position="150 60"/>
          <Object name="Hidden" size="100 100" position="-150 60" active="false">
            <Image sprite="Common/button-green"/></Object></Object>
        <Object name="Aside" size="300 100" position="0 -300"><Image sprite="Common/button-green"/>
          <Object name="Label" size="250 80"><Text text="Aside"/></Object></Object>
        <Object name="Window" size="200 100" position="0 -450"><RectMask/><Image sprite="Common/rounded"/>
          <Object name="Frame" size="300 100"><Object name="Pane" size="400 80"><Image/></Object></Object></Object>)");
    const auto after = [&](const char* what, const std::function<void()>& change) {
        change();
        Step();
        Platform::PendingWork::WaitForAll();
        ExpectKeptAsFresh(what);
        EXPECT_GT(treesCompared, 0U) << "after " << what;
    };
    after("two pictures", [&] { Draw(); });
    after("the badge moves", [&] { At("Card/Badge").Transform().SetAnchoredPosition({-140, -50}); });
    after("the dot grows", [&] { At("Card/Badge/Dot").Transform().SetLocalScale(1.5F); });
    after("the dot turns", [&] { At("Card/Badge/Dot").Transform().SetLocalRotation(20); });
    after("the dot takes another pivot", [&] { At("Card/Badge/Dot").Transform().SetPivot({0, 1}); });
    after("the dot widens", [&] { At("Card/Badge/Dot").Transform().SetSizeDelta({60, 40}); });
    after("the dot stretches", [&] { At("Card/Badge/Dot").Transform().SetAnchors({0, 1}, {1, 1}); });
    after("the count changes", [&] { The<Text>("Card/Count").SetText("12"); });
    after("the count is larger", [&] { The<Text>("Card/Count").SetFontSize(40); });
    after("the title is red", [&] { The<Text>("Card/Title").SetColor({1, 0, 0, 1}); });
    after("the badge fades", [&] { The<Image>("Card/Badge").SetAlpha(0.3F); });
    after("the badge greys", [&] { The<Image>("Card/Badge").SetMaterial({.kind = Material::Kind::Grey}); });
    after("the badge takes another sprite",
          [&] { The<Image>("Card/Badge").SetSprite(Sprite::Named("Common/button-blue")); });
    after("the badge fills in part", [&] {
        The<Image>("Card/Badge").SetType(Image::Type::Filled);
        The<Image>("Card/Badge").SetFillAmount(0.4F);
    });
    after("the badge keeps its aspect", [&] { The<Image>("Card/Badge").SetPreserveAspect(true); });
    after("the group fades further", [&] { The<CanvasGroup>("Card/Faded").SetAlpha(0.2F); });
    after("the hidden one shows", [&] { At("Card/Hidden").SetActive(true); });
    after("it goes in front", [&] { At("Card/Hidden").SetAsFirstSibling(); });
    after("the faded image is disabled", [&] { The<Image>("Card/Faded").SetEnabled(false); });
    after("the empty one takes an image", [&] { At("Card/Empty").AddComponent<Image>(); });
    after("the dot moves to the title", [&] { At("Card/Badge/Dot").SetParent(At("Card/Title")); });
    after("the title goes", [&] { At("Card/Title").Destroy(); });
    after("a new one comes", [&] {
        Object& added = At("Card").CreateChild("New");
        added.Transform().SetSizeDelta({80, 80});
        added.AddComponent<Image>().SetSprite(Sprite::Named("Common/circle"));
    });
    after("its image goes", [&] { The<Image>("Card/New").DestroyComponent(); });
    after("the card moves and its parts stay", [&] { At("Card").Transform().SetAnchoredPosition({0, 150}); });
    after("a part goes in front of all", [&] {
        Canvas& front = At("Card/Faded").AddComponent<Canvas>();
        front.SetSortingLayer(SortingLayer::Guide);
        front.SetOverrideSorting(true);
    });
    after("and back", [&] { The<Canvas>("Card/Faded").SetOverrideSorting(false); });
    // Below a part that changes its clip, or its place in the drawing order, the parts' own trees did not change.
    after("the window widens around the pane", [&] { At("Window").Transform().SetSizeDelta({300, 100}); });
    after("the pane leaves the window", [&] { The<Image>("Window/Frame/Pane").SetMaskable(false); });
    after("the aside and its label go in front", [&] {
        Canvas& front = At("Aside").AddComponent<Canvas>();
        front.SetSortingLayer(SortingLayer::Guide);
        front.SetOverrideSorting(true);
    });
    // A tree whose parts have places of their own in the drawing order, which others come between.
    after("the pane goes in front of the window", [&] {
        Canvas& front = At("Window/Frame/Pane").AddComponent<Canvas>();
        front.SetSortingOrder(5);
        front.SetOverrideSorting(true);
    });
    after("a cover comes between", [&] {
        Object& cover = At("Card").CreateChild("Cover");
        cover.Transform().SetSizeDelta({100, 100});
        cover.Transform().SetAnchoredPosition({0, -650});  // Over the pane.
        cover.AddComponent<Image>();
        Canvas& between = cover.AddComponent<Canvas>();
        between.SetSortingOrder(3);
        between.SetOverrideSorting(true);
    });
    after("the pane goes behind it", [&] { The<Canvas>("Window/Frame/Pane").SetSortingOrder(2); });

    // What changes by itself changes what the tree draws in every picture: a tint that fades, a grey that pulses.
    The<Image>("Card/Badge").CrossFadeColor({0, 1, 0, 1}, 1);
    for (int picture = 0; picture < 3; ++picture) after("a part of the fade", [&] { Wait(0.2); });
    The<Image>("Aside").SetMaterial({.kind = Material::Kind::AnimatedGrey});
    for (int picture = 0; picture < 3; ++picture) after("a part of the pulse", [&] { Wait(0.2); });
}

// A sharper page that another thread decoded after the window grew reaches the trees that are drawn as before.
TEST_F(Keeping, ASharperPageReachesATreeTakenWhole) {
    renderer.Resize({540, 960});
    Show(R"(<Object name="Button" size="300 120"><Image sprite="Common/button-green"/>
              <Object name="Label" size="250 80"><Text text="Sharp"/></Object></Object>)");
    Draw();
    renderer.Resize({1080, 1920});
    // The tree settles on the old page before the frame's end starts the decode.
    Draw();
    Draw();
    Step();
    Platform::PendingWork::WaitForAll();
    Step();
    Draw();
    ExpectKeptAsFresh("the sharper page is decoded");
    EXPECT_GT(treesCompared, 0U);
}

// A graphic is drawn while a tree around it is taken whole, and while that tree lies in another taken whole.
TEST_F(Keeping, AGraphicInATreeTakenWholeWasDrawn) {
    Show(R"(
        <Object name="Card" size="500 400"><Image sprite="Common/rounded"/>
          <Object name="Badge" size="120 120"><Image sprite="Common/circle"/>
            <Object name="Dot" size="40 40"><Image sprite="Common/circle" color="#FF0000"/></Object></Object></Object>
        <Object name="Hidden" size="100 100" position="0 -300"><Image sprite="Common/circle"/></Object>)");
    Draw();
    Step();
    Draw();
    The<Image>("Card").SetColor({0, 1, 0, 1});
    At("Hidden").SetActive(false);
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        Draw();
        for (const char* path : {"Card", "Card/Badge", "Card/Badge/Dot"}) {
            EXPECT_TRUE(The<Image>(path).WasDrawn()) << path << " in frame " << frame;
        }
        if (frame > 0) {
            EXPECT_FALSE(The<Image>("Hidden").WasDrawn()) << "in frame " << frame;
        }
    }
}

/// A picture that changes in its texture, as a video's does.
class Slides : public TextureSource {
public:
    const Platform::Texture* TextureToDraw() override { return _shown ? _texture.get() : nullptr; }

    void Fill(Platform::Rgba color) {
        const std::vector<Platform::Rgba> pixels(4, color);
        _texture->Update({.width = 2, .height = 2}, pixels.data(), 2 * sizeof(Platform::Rgba));
    }
    /// As a video does for a picture of another size: the new texture comes while the old one still lives.
    void Renew() { _texture = Platform::Use<Platform::Renderer>().CreateTexture({2, 2}); }
    void Show(bool shown) { _shown = shown; }

private:
    std::unique_ptr<Platform::Texture> _texture = Platform::Use<Platform::Renderer>().CreateTexture({2, 2});
    bool _shown = true;
};

// Its shapes do not hold the picture, so they are kept while the picture changes.
TEST_F(Keeping, AVideoKeepsItsShapesWhileItsPictureChanges) {
    Show(R"(<Object name="Video" size="400 200"><RawImage/></Object>)");
    const auto slides = std::make_shared<Slides>();
    The<RawImage>("Video").SetTexture(slides);
    for (const Platform::Rgba color : {Platform::Rgba{255, 0, 0, 255}, Platform::Rgba{0, 0, 255, 255}}) {
        slides->Fill(color);
        EXPECT_EQ(ExpectKeptAsFresh("a new picture"), 1U);
    }
}

// Another texture, or none for a while, and the shapes are made again with what is shown.
TEST_F(Keeping, AVideoThatChangesItsTextureIsDrawnWithTheNewOne) {
    Show(R"(<Object name="Video" size="400 200"><RawImage/></Object>)");
    const auto slides = std::make_shared<Slides>();
    The<RawImage>("Video").SetTexture(slides);
    slides->Fill({255, 0, 0, 255});
    Draw();
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a new texture", [&] { slides->Renew(); }},
        {"no texture and then one",
         [&] {
             slides->Show(false);
             EXPECT_EQ(Draw(), 0U);
             slides->Show(true);
         }},
    };
    const Platform::Rgba colors[] = {{0, 255, 0, 255}, {0, 0, 255, 255}};
    for (size_t change = 0; change < std::size(changes); ++change) {
        const auto& [what, make] = changes[change];
        make();
        slides->Fill(colors[change]);
        EXPECT_EQ(ExpectKeptAsFresh(what), 1U);
        EXPECT_EQ(renderer.DrawCalls().at(0).texture->At(0, 0), colors[change]) << what;
    }
}

}  // namespace
}  // namespace Engine

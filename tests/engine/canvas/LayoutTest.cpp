/*
 * Checks the layout groups and fitters by the sizes and positions they give to small object trees
 * written as markup. A test shows a tree, reads the settled result at once, then changes something
 * and steps a frame before it reads again, since rearranging waits for the end of a frame. Lists
 * of changes run against one tree and build on each other, so their order matters. A probe
 * component stands in for content whose height depends on its width, and counts how often layout
 * asks it.
 */
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "support/engine/CanvasTest.h"

namespace Engine {
namespace {

/// Wants a fixed area, as a wrapping text does.
class FlowProbe : public Component, public ILayoutSource {
public:
    std::optional<float> PreferredSize(Axis axis) override {
        ++questions;
        // The height follows from the width already given, so a width must be settled before the
        // height is asked: an area of 20000 at width 200 wants 100. The lower bound of 1 keeps a
        // width of zero from dividing by zero.
        return axis == Axis::Vertical ? area / std::max(Transform().Size().x, 1.0F) : 10;
    }

    // A plain field, so writing it tells layout nothing; a test that changes it must mark the
    // object dirty itself.
    float area = 20000;
    int questions = 0;
};

// Registers the probe before a test runs, so that markup can name it as an element.
const Registered<FlowProbe> registered;

class Layouts : public Testing::CanvasTest {
protected:
    // In a group these count from the parent's top left corner to the child's pivot, with y
    // negative downwards.
    Vec2 PositionOf(std::string_view path) { return At(path).Transform().AnchoredPosition(); }
    Vec2 SizeOf(std::string_view path) { return At(path).Transform().Size(); }
};

TEST_F(Layouts, AColumnFollowsItsChildren) {
    Show(R"(<Object name="Column" size="300 0">
              <VerticalLayoutGroup padding="0 10 0 30" spacing="5" childAlignment="top"/>
              <ContentSizeFitter vertical="true"/>
              <Object name="A" size="100 50"><LayoutElement/></Object>
              <Object name="B" size="200 100" pivot="top-left"/>
              <Object name="C" size="100 20" active="false"/>
            </Object>)");
    // The padding reads left, top, right, bottom, and hidden C takes neither room nor spacing: 10
    // + 50 + 5 + 100 + 30 = 195.
    EXPECT_EQ(SizeOf("Column"), Vec2(300, 195));
    EXPECT_EQ(PositionOf("Column/A"), Vec2(150, -35));
    // B is placed by its top left pivot: (300 - 200) / 2 = 50 across, and 10 + 50 + 5 = 65 down.
    EXPECT_EQ(PositionOf("Column/B"), Vec2(50, -65));

    // Each number is C's centre after that change and those before it. Shown last, C lies at 10 +
    // 50 + 5 + 100 + 5 + 10 = 180; once A is ignored, its height and its spacing both drop out,
    // which leaves 10 + 60 + 5 + 10 = 85.
    const std::pair<std::function<void()>, float> changes[] = {
        {[&] { At("Column/C").SetActive(true); }, -180},
        {[&] {
             At("Column/B").Transform().SetSize({200, 60});
         },
         -140},
        {[&] { The<LayoutElement>("Column/A").SetIgnoreLayout(true); }, -85},
        {[&] { At("Column/C").SetAsFirstSibling(); }, -20},
        {[&] { At("Column/C").SetAsLastSibling(); }, -85},
        {[&] { At("Column/B").Destroy(); }, -20}};
    for (const auto& [change, expectedY] : changes) {
        change();
        Step();
        EXPECT_EQ(PositionOf("Column/C").y, expectedY);
    }
    // Only C still counts, as A is ignored and B is gone: 10 + 20 + 30.
    EXPECT_EQ(SizeOf("Column").y, 60);
}

/// A group arranges again at the end of the frame of every change that moves its children: after that frame, an
/// arrangement forced from scratch finds nothing to move.
TEST_F(Layouts, AColumnArrangesAgainInTheFrameOfEveryChange) {
    Show(R"(<Object name="Box" size="300 400">
              <Object name="Column" stretch="0 0 0 0">
                <VerticalLayoutGroup spacing="5" childAlignment="top"/>
                <Object name="A" size="100 50"/><Object name="B" size="200 100"/>
                <Object name="C" size="100 20" active="false"/>
              </Object>
              <Object name="Aside" size="50 30"/>
            </Object>)");
    auto& column = The<VerticalLayoutGroup>("Box/Column");
    const auto placements = [&] {
        std::vector<std::pair<Vec2, Vec2>> all;
        for (const auto& child : At("Box/Column").Children()) {
            all.emplace_back(child->Transform().LocalPosition(), child->Transform().Size());
        }
        return all;
    };
    const auto resized = [&](std::string_view path, float width, float height) {
        At(path).Transform().SetSizeDelta(Vec2(width, height));
    };
    const Vec2 bottomLeft(0, 0);
    const Vec2 bottomRight(1, 0);
    const Insets padding{.left = 4, .top = 20, .right = 4};

    // Later entries need the earlier ones: Aside is copied from while it is still outside the
    // column, then moves in, and is destroyed under its new path.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a child is shown", [&] { At("Box/Column/C").SetActive(true); }},
        {"a child is hidden", [&] { At("Box/Column/A").SetActive(false); }},
        {"a child is resized", [&] { resized("Box/Column/B", 200, 60); }},
        {"a child is sized on one axis", [&] { At("Box/Column/B").Transform().SetSize(Axis::Vertical, 80); }},
        {"a child takes another's placement",
         [&] { At("Box/Column/C").Transform().CopyFrom(At("Box/Aside").Transform()); }},
        {"a child is anchored anew", [&] { At("Box/Column/C").Transform().SetAnchors(bottomLeft, bottomRight); }},
        {"a child moves among its siblings", [&] { At("Box/Column/C").SetAsFirstSibling(); }},
        {"a child comes", [&] { At("Box/Aside").SetParent(At("Box/Column")); }},
        {"a child is made", [&] { At("Box/Column").CreateChild("D"); }},
        {"a child leaves", [&] { At("Box/Column/B").SetParent(At("Box")); }},
        {"a child is destroyed", [&] { At("Box/Column/Aside").Destroy(); }},
        {"the spacing changes", [&] { column.SetSpacing(12); }},
        {"the padding changes", [&] { column.SetPadding(padding); }},
        {"the column's rectangle changes", [&] { resized("Box", 200, 300); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = placements();
        change();
        Step();
        const auto stepped = placements();
        // Marking the column dirty and settling at once gives the arrangement from scratch without
        // another frame.
        column.MarkDirty();
        Layout::Settle();
        EXPECT_EQ(placements(), stepped) << what;
        // Without this, a change that moved nothing would pass the comparison above and prove
        // nothing.
        EXPECT_NE(stepped, before) << what;
    }
}

TEST_F(Layouts, ADisabledGroupLeavesEverythingAndCatchesUpWhenEnabled) {
    Show(R"(<Object name="Row"><HorizontalLayoutGroup/><ContentSizeFitter horizontal="true"/>
              <Object name="A" size="100"/><Object name="B" size="100"/></Object>)");
    The<HorizontalLayoutGroup>("Row").SetEnabled(false);
    At("Row/A").Destroy();
    Step();
    // B stays where it stood behind A, at 100 + 50, and the row keeps the width of both children
    // although its fitter is still enabled.
    EXPECT_EQ(PositionOf("Row/B").x, 150);
    EXPECT_EQ(SizeOf("Row").x, 200);

    The<HorizontalLayoutGroup>("Row").SetEnabled(true);
    Step();
    EXPECT_EQ(PositionOf("Row/B").x, 50);
    EXPECT_EQ(SizeOf("Row").x, 100);
}

TEST_F(Layouts, NestedGroupsSettleInOneFrameAndThenRest) {
    Show(R"(<Object name="Outer" size="220 0">
              <ContentSizeFitter vertical="true"/>
              <VerticalLayoutGroup controlChildWidth="true" controlChildHeight="true"/>
              <Object name="Inner"><VerticalLayoutGroup padding="10" controlChildWidth="true" controlChildHeight="true"/>
                <Object name="Flow"><FlowProbe/></Object></Object>
              <Object name="Last"><LayoutElement preferredHeight="30"/></Object>
            </Object>)");
    // Width goes down the tree and height comes back up: 220 less the padding of 10 on both sides
    // leaves 200, for which the probe wants 100. Inner is then 120 high, and Last adds 30.
    EXPECT_EQ(SizeOf("Outer/Inner/Flow"), Vec2(200, 100));
    EXPECT_EQ(SizeOf("Outer").y, 150);

    auto& flow = The<FlowProbe>("Outer/Inner/Flow");
    flow.area = 40000;
    Layout::MarkDirty(flow.GetObject());
    Step();
    EXPECT_EQ(SizeOf("Outer").y, 250);
    // Inner has grown to 200 + 20, so the centre of Last lies at 220 + 15.
    EXPECT_EQ(PositionOf("Outer/Last").y, -235);

    flow.questions = 0;
    Step(3);
    // A settled tree must cost nothing: frames without a change do not ask the probe again.
    EXPECT_EQ(flow.questions, 0);
}

TEST_F(Layouts, AGridFillsRowByRow) {
    Show(R"(<Object name="Grid" size="250 0">
              <GridLayoutGroup cellSize="100 50" spacing="10" columns="2" padding="5" childAlignment="top"/>
              <ContentSizeFitter vertical="true"/>
              <Object name="A"/><Object name="B"/><Object name="C"/></Object>)");
    EXPECT_EQ(SizeOf("Grid").y, 120);
    EXPECT_EQ(SizeOf("Grid/C"), Vec2(100, 50));
    // Two cells and their gap take 210 of the 240 inside the padding, so the block starts at 5 +
    // 15 = 20 and the second cell's centre is at 20 + 110 + 50 = 180.
    EXPECT_EQ(PositionOf("Grid/B"), Vec2(180, -30));
    // C keeps to the first column, below A, instead of being centred alone in its row.
    EXPECT_EQ(PositionOf("Grid/C"), Vec2(70, -90));
}

TEST_F(Layouts, AShapeFitsInsideOrAroundItsParent) {
    Show(
        R"(<Object name="Box" size="100"><Object name="Shape"><AspectRatioFitter aspectRatio="2"/></Object></Object>)");
    EXPECT_EQ(SizeOf("Box/Shape"), Vec2(100, 50));
    At("Box").Transform().SetSize({300, 100});
    Step();
    // Now the height is the limit: 100 high at a ratio of 2 gives 200, within the 300 available.
    EXPECT_EQ(SizeOf("Box/Shape"), Vec2(200, 100));
    The<AspectRatioFitter>("Box/Shape").SetMode(AspectRatioFitter::Mode::EnvelopeParent);
    Step();
    // Covering the parent takes the full width of 300, and the height of 150 reaches beyond the
    // parent's 100.
    EXPECT_EQ(SizeOf("Box/Shape"), Vec2(300, 150));
}

}  // namespace
}  // namespace Engine

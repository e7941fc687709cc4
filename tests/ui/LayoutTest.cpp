/*
 * Lays out small object trees and compares the resulting positions and sizes with values worked
 * out by hand. Layout groups are recomposed by an explicit call, while lists settle as frames
 * pass, so list tests step before they measure. List rows are measured from the centre of the
 * panel around them, which keeps the numbers independent of how far the content has scrolled.
 */
#include "engine/scene/ComponentTypes.h"
#include "support/engine/CanvasTest.h"
#include "ui/geometry/RectExtensions.h"
#include "ui/geometry/RectTransformExtensions.h"
#include "ui/geometry/UGUIMathf.h"
#include "ui/layout/IGridRank.h"
#include "ui/layout/MiniGridLayoutGroup.h"
#include "ui/layout/ScrollViewAutoScroll.h"
#include "ui/layout/UI_InfiniteScroll.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::Object;
using Engine::Rect;
using Engine::ScrollRect;
using Engine::Vec2;

// A grid child with a fixed cell. Both indices count from zero, so it belongs in the third row and
// second column.
class GridCell : public Engine::Component, public IGridRank {
public:
    int Row() const override { return 2; }
    int Column() const override { return 1; }
};

// Lets the layout text create the component by its tag.
const Engine::Registered<GridCell> gridCell;

class UILayoutTest : public CanvasTest {
protected:
    static constexpr float RowHeight = 100;
    static constexpr float ViewHeight = 500;

    // The rows are named by their index and are 100 high, so five fill the view. The step lets the
    // list lay them out before a test reads or moves them.
    Object& ShowList(int rows) {
        Show(R"(<Object name="Panel" size="400 500">
                  <Include name="List" template="Common/ScrollList" spacing="0" padding="0"><UI_InfiniteScroll/></Include>
                </Object>)");
        Object& content = At("Panel/List/Viewport/Content");
        for (int i = 0; i < rows; ++i) content.CreateChild(std::to_string(i)).Transform().SetSize({400, RowHeight});
        Step();
        return content;
    }

    Vec2 PositionOf(std::string_view path) const { return At(path).Transform().LocalPosition(); }
    float HeightInPanel(const Object& row) const { return RectTransformExtensions::PositionWithin(row, At("Panel")).y; }
};

TEST_F(UILayoutTest, RowsAndColumnsFitTheirActiveChildren) {
    Show(R"(<Object name="Row"><MiniHorizontalLayoutGroup spacing="10" padding="5 0 5 0"/>
              <Object name="A" size="100"/><Object name="Off" size="70" active="false"/><Object name="B" size="200" pivot="left"/>
            </Object>
            <Object name="Column" pivot="top"><MiniVerticalLayoutGroup spacing="10"/>
              <Object name="A" size="50"/><Object name="B" size="50"/><Object name="C" size="50"/>
            </Object>)");
    The<MiniLayoutGroup>("Row").ReComposition();
    // 5 + 100 + 10 + 200 + 5 makes 320. The inactive child takes neither width nor spacing.
    EXPECT_EQ(At("Row").Transform().Size().x, 320);
    EXPECT_EQ(PositionOf("Row/A"), Vec2(-105, 0));
    // B hangs by its left edge: -160 + 5 + 100 + 10 is -45. A hangs by its centre: -160 + 5 + 50
    // is -105.
    EXPECT_EQ(PositionOf("Row/B"), Vec2(-45, 0));

    The<MiniLayoutGroup>("Column").ReComposition();
    EXPECT_EQ(At("Column").Transform().Size().y, 170);
    EXPECT_EQ(PositionOf("Column/A").y, -25);
    // Measured down from the top pivot: two rows with their gaps take 120, and half of C adds 25.
    EXPECT_EQ(PositionOf("Column/C").y, -145);
}

TEST_F(UILayoutTest, AGridMovesOnlyTheChildrenThatAskForIt) {
    Show(R"(<Object name="Grid"><MiniGridLayoutGroup spacing="10"/>
              <Object name="Dirty"><GridCell/></Object><Object name="Clean"><GridCell/></Object>
              <Object name="C"/><Object name="D"/><Object name="E"/>
            </Object>)");
    The<GridCell>("Grid/Dirty").SetPosDirty(true);
    The<MiniLayoutGroup>("Grid").ReComposition();
    // Five children in two columns need three rows. Cells of 100 with gaps of 10 give 210 by 320.
    EXPECT_EQ(At("Grid").Transform().Size(), Vec2(210, 320));
    EXPECT_EQ(PositionOf("Grid/Dirty"), Vec2(55, -110));
    // Without the dirty flag a cell keeps its place, even though the grid was sized with it. The
    // flag is cleared once the move is done.
    EXPECT_EQ(PositionOf("Grid/Clean"), Vec2(0, 0));
    EXPECT_FALSE(The<GridCell>("Grid/Dirty").PosDirty());
}

TEST_F(UILayoutTest, AJumpCentresItsRowEvenInADialogThatHasNotGrownYet) {
    const Object& content = ShowList(20);
    auto& scroll = The<ScrollViewAutoScroll>("Panel/List");
    std::string calls;
    scroll.ScrollToFrame(content.Child(19), [&] { calls += "stopped "; });
    Step(5);

    // At scale zero the whole panel falls onto one point in the world, so the jump cannot rely on
    // world distances.
    At("Panel").Transform().SetLocalScale(0.0F);
    scroll.ScrollToFrameImmediately(content.Child(7), [&] { calls += "jumped"; });
    EXPECT_NEAR(HeightInPanel(content.Child(7)), 0, 0.01);
    // By the time the jump returns, the callback of the interrupted scroll has run, while the
    // jump's own waits for the next frame.
    EXPECT_EQ(calls, "stopped ");
    Step();
    EXPECT_EQ(calls, "stopped jumped");

    scroll.ScrollToFrame(content.Child(19));
    Wait(1);
    // The last row cannot be centred, as the content ends there. It rests on the lower edge: -250
    // + 50 is -200.
    EXPECT_NEAR(HeightInPanel(content.Child(19)), (RowHeight - ViewHeight) / 2, 0.01);
}

TEST_F(UILayoutTest, AFewRowsShowEveryPartOfALongListAlsoAfterAJump) {
    constexpr int Entries = 100;
    Object& content = ShowList(8);
    std::vector<int> entryOfRow{0, 1, 2, 3, 4, 5, 6, 7};
    auto& list = The<UI_InfiniteScroll>("Panel/List");
    list.Init(0, 0, Entries * RowHeight);
    // The event reports by how much a row's entry changes, not the new entry, so the shifts are
    // added up. Row 0 moving by 8 shows entry 8.
    list.onItemIndexChange.Subscribe(list, [&](int row, int shift) { entryOfRow.at(row) += shift; });
    // Switched off before the content is resized by hand, so that no layout component on it can
    // set the size or the rows back.
    for (const auto& component : content.Components()) component->SetEnabled(false);
    content.Transform().SetSize(Engine::Axis::Vertical, Entries * RowHeight);

    for (const int top : {2, 3, 9, 60, 95, 41, 0}) {
        // Position 1 is the top and 0 the bottom. With five of the 100 entries in view, 95 can be
        // scrolled past, so a top of 95 gives 0.
        The<ScrollRect>("Panel/List").SetVerticalNormalizedPosition(1 - static_cast<float>(top) / (Entries - 5));
        Step();
        // The five visible entries must each have a row. The three spare rows may hold others
        // within the list.
        EXPECT_THAT(entryOfRow, testing::IsSupersetOf({top, top + 1, top + 2, top + 3, top + 4}));
        for (size_t row = 0; row < entryOfRow.size(); ++row) {
            EXPECT_TRUE(entryOfRow[row] >= 0 && entryOfRow[row] < Entries);
            // The top entry's centre is 200 above the middle, half a row below the edge at 250,
            // and each further entry lies 100 lower.
            EXPECT_NEAR(HeightInPanel(content.Child(row)), 200 - (entryOfRow[row] - top) * RowHeight, 0.1);
        }
    }
}

TEST_F(UILayoutTest, RectanglesAreMeasuredInTheWorld) {
    const Object& box = Build(R"(<Object name="Box" position="10 20" size="100 40">
                                   <Object name="Out" position="80 0" size="20" active="false"/></Object>)");
    // The rectangle starts at the top left corner and has a negative height.
    EXPECT_EQ(RectTransformExtensions::GetWorldRect(box.Transform()), (Rect{{-40, 40}, {100, -40}}));
    // The inactive child counts as well and widens the bounds from 60 to 100 on the right.
    EXPECT_EQ(UGUIMathf::calculateWorldBounds(box), (Rect{{-40, 0}, {140, 40}}));

    const Engine::Affine fit =
        RectTransformExtensions::GetRectTransformFitMatrix(box.Transform(), box.Child(0).Transform(), true);
    // The corner is scaled by 20 / 100 on both axes, which keeps the proportions, and moved to the
    // child's place: 80 + 10 and 0 + 4.
    EXPECT_EQ(fit.Point({50, 20}), Vec2(90, 4));

    const Rect square{{0, 0}, {10, 10}};
    // The amount is shared by both sides, so each edge moves by 2.
    EXPECT_EQ(RectExtensions::Expand(square, 4), (Rect{{-2, -2}, {14, 14}}));
    EXPECT_EQ(RectExtensions::SplitY(square, 2).back(), RectExtensions::SliceProportionY(square, 0.5F).second);
    // Containing is strict: shared edges do not count.
    EXPECT_FALSE(RectExtensions::Contains(square, square));
    EXPECT_EQ(RectExtensions::GetEncompassingRect({}), Rect());
}

}  // namespace
}  // namespace Testing

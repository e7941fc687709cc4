/*
 * Replaces the assets of a few dialogs with plain probes, opens them through the manager and taps
 * their buttons to see which still respond. The probes record taps and lifecycle calls, from which
 * the tests read covering, pausing, depths and closing order. Assets have to be written before a
 * dialog is opened from them. Closed dialogs stay in the world until the next frame, so checks on
 * what is left behind come after a step.
 */
#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "support/game/DialogTest.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/CloneableView.h"
#include "ui/dialog/UIResourceDefine.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::SortingLayer;
using testing::ElementsAre;

constexpr DialogID Screen = DialogID::DialogID_UIPlayScreenDialog;
constexpr DialogID Hud = DialogID::DialogID_HUDDialog;
constexpr DialogID Small = DialogID::DialogID_UISettingDialog;
constexpr DialogID Full = DialogID::DialogID_UIManagerListDialog;
constexpr DialogID Guide = DialogID::DialogID_GuideDialog;
constexpr DialogID WithData = DialogID::DialogID_WelcomebackDialog;

// Waited between two closing taps on the same spot, as the second is ignored when it comes too
// soon: 0.2 seconds is still too early.
constexpr double PastADoubleTap = 0.4;

class ProbeDialog : public DialogBase {
public:
    int taps = 0;
    std::vector<std::string> calls;
    // Runs in the middle of closing, which lets a test open another dialog at that moment.
    std::function<void()> afterClosing;

private:
    void OnInit() override {
        GetObject().Find("Button")->RequireComponent<UIButtonPro>().Bind(*this, [this] { ++taps; });
    }
    void OnRecycle() override { calls.emplace_back("recycle"); }
    void OnClose() override {
        calls.emplace_back("close");
        if (afterClosing) afterClosing();
    }
};

// The number chooses how opening goes: zero closes the dialog from within its own opening, a
// negative one throws, and others stay open.
class NumberDialog : public DialogWith<int> {
public:
    using DialogWith::Data;

private:
    void OnOpen() override {
        if (Data() == 0) Close();
        if (Data() < 0) throw std::runtime_error("negative");
    }
};

// Keeps a flag that exactly one of origin and clone should hold. Creating a clone moves it from
// the origin to the clone, and destroying the clone moves it back.
class ProbeView : public CloneableView {
public:
    bool isTarget = false;

private:
    void OnCloneCreate_Origin() override { isTarget = false; }
    void OnCloneDestroy_Origin() override { isTarget = true; }
    void OnCloneCreate_Clone() override { isTarget = true; }
    void OnCloneDestroy_Clone() override { isTarget = false; }
};

// The registrations let the assets name these classes as tags.
const Engine::Registered<ProbeDialog> probeDialog;
const Engine::Registered<NumberDialog> numberDialog;
const Engine::Registered<ProbeView> probeView;

/// The dialogs have no backdrops and their buttons lie side by side, so only the manager can keep a tap from one.
class UIManagerTest : public DialogTest {
protected:
    UIManagerTest() {
        // The buttons are 100 wide and their columns 200 apart, so dialogs with different ids do
        // not overlap.
        Define(Screen, -400);
        // The nested canvas makes this dialog use ten more depths than its own.
        Define(Hud, -200, R"(<Object name="Top"><Canvas overrideSorting="true" sortingOrder="10"/></Object>)");
        Define(Small, 0);
        Define(Full, 200);
        Define(Guide, 400);
        WriteAsset(UIResourceDefine::Row(WithData).PrefabPath + ".xml",
                   R"(<Object name="Number"><NumberDialog dialogId="WelcomebackDialog"/></Object>)");
    }

    // Writes the asset under the path listed for the id. Defining an id again replaces the earlier
    // asset, which is how some tests add content to a probe. Both buttons share one column, with
    // "Close" 300 above.
    void Define(DialogID id, int buttonX, std::string_view more = "") {
        const auto names = EnumNames(id);
        const auto name = std::ranges::find(names, static_cast<int>(id), &Engine::EnumName::value)->name;
        WriteAsset(UIResourceDefine::Row(id).PrefabPath + ".xml",
                   fmt::format(R"(<Object name="Probe"><ProbeDialog dialogId="{}" closeButtons="Close"/>
                       <Object name="Button" position="{} 0" size="100"><UIButtonPro/></Object>
                       <Object name="Close" position="{} 300" size="100"><UIButtonPro/></Object>{}</Object>)",
                               name, buttonX, buttonX, more));
    }

    ProbeDialog& Open(DialogID id) { return Manager().ShowDialogSync<ProbeDialog>(id); }

    // Makes a real tap at the button's place and compares the count before and after, so earlier
    // taps do not matter. A tap that gets through stays counted.
    bool TakesTaps(ProbeDialog& dialog) {
        const int before = dialog.taps;
        TapOn(dialog, "Button");
        return dialog.taps > before;
    }
};

TEST_F(UIManagerTest, ADialogCoversTheDialogsBeneathItButNotTheScreens) {
    ProbeDialog& screen = Open(Screen);
    ProbeDialog& hud = Open(Hud);
    ProbeDialog& lower = Open(Small);
    // Both dialogs come from the same asset. Moving this one down takes its buttons out from under
    // the other's, so a missing tap is due to the manager.
    lower.Transform().SetLocalPosition({0, -600});
    ProbeDialog& upper = Open(Small);

    EXPECT_TRUE(lower.Covered());
    EXPECT_FALSE(TakesTaps(lower));
    EXPECT_TRUE(TakesTaps(upper) && TakesTaps(hud) && TakesTaps(screen));
    // Of two open dialogs with the same id, the one opened first is found.
    EXPECT_EQ(Manager().GetDialog(Small), &lower);

    TapOn(upper, "Close");
    EXPECT_EQ(Manager().GetTopDialog(), &lower);
    EXPECT_FALSE(lower.Covered());
    EXPECT_TRUE(TakesTaps(lower));
}

TEST_F(UIManagerTest, FullScreenDialogsPauseAllButTheGuideUntilTheLastOfThemCloses) {
    // The entries of a braced list are evaluated from left to right, so the dialogs open in the
    // order written.
    const std::array beneath{&Open(Screen), &Open(Hud), &Open(Small)};
    ProbeDialog& guide = Open(Guide);
    ProbeDialog& lower = Open(Full);
    ProbeDialog& upper = Open(Full);
    EXPECT_TRUE(lower.Paused());

    TapOn(upper, "Close");
    EXPECT_TRUE(TakesTaps(lower) && TakesTaps(guide));
    for (ProbeDialog* dialog : beneath) {
        // One full-screen dialog is still open, so those beneath stay paused: inactive and moved
        // 5000 aside.
        EXPECT_TRUE(dialog->Paused());
        EXPECT_FALSE(dialog->GetObject().ActiveSelf());
        EXPECT_EQ(dialog->Transform().LocalPosition().x, 5000);
    }

    // The next close button is on the spot just tapped and would otherwise be taken for a double
    // tap.
    Wait(PastADoubleTap);
    TapOn(lower, "Close");
    for (ProbeDialog* dialog : beneath) {
        EXPECT_FALSE(dialog->Paused());
        EXPECT_EQ(dialog->Transform().LocalPosition().x, 0);
        EXPECT_TRUE(TakesTaps(*dialog));
    }
}

TEST_F(UIManagerTest, EachDialogTakesTheNextBandOfDepthsAndGivesItBack) {
    Define(Small, 0, R"(
        <Object name="Hidden" active="false"><Canvas overrideSorting="true" sortingOrder="2"/></Object>
        <Object name="Static"><Canvas sortingLayer="Guide" sortingOrder="900"/><StaticCanvasDepth/></Object>
        <Object name="Stars"><ParticleSystem sprites="Common/fx-star" sortingLayer="HUD" sortingOrder="1"/></Object>)");
    EXPECT_EQ(Open(Screen).Depth(), 0);
    EXPECT_EQ(Open(Hud).Depth(), 1);
    ProbeDialog& lower = Open(Small);
    // The HUD starts at 1 and its canvas reaches 11, so the next free depth is 12.
    EXPECT_EQ(lower.Depth(), 12);
    // The highest order inside the dialog is 2, giving 12 + 2 = 14, so the next one starts at 15.
    // The inactive canvas counts as well.
    EXPECT_EQ(Manager().CurDialogBaeDepth(), 15);

    const auto sortingOf = [&lower](std::string_view path) {
        const auto& canvas = lower.GetObject().Find(path)->RequireComponent<Engine::Canvas>();
        return std::pair(canvas.GetSortingLayer(), canvas.SortingOrder());
    };
    EXPECT_EQ(sortingOf("Hidden"), std::pair(SortingLayer::Dialog, 14));
    // A canvas marked as static keeps its own layer and order, and its 900 does not push up the
    // next depth.
    EXPECT_EQ(sortingOf("Static"), std::pair(SortingLayer::Guide, 900));
    EXPECT_EQ(lower.GetObject().GetComponentInChildren<Engine::ParticleSystem>()->SortingOrder(), 13);

    ProbeDialog& upper = Open(Small);
    TapOn(upper, "Close");
    // The upper dialog took its band from 15 on, and closing it frees that band while the lower
    // one keeps its own.
    EXPECT_EQ(Manager().CurDialogBaeDepth(), 15);
    Wait(PastADoubleTap);
    TapOn(lower, "Close");
    EXPECT_EQ(Manager().CurDialogBaeDepth(), 12);
}

TEST_F(UIManagerTest, ADoubleTapThatClosesADialogDoesNotReachTheOneBeneath) {
    ProbeDialog& lower = Open(Small);
    // The two dialogs share a layout, so the second tap lands on the lower one's close button.
    TapOn(Open(Small), "Close");
    Wait(0.2);
    TapOn(lower, "Close");
    ASSERT_FALSE(lower.IsClosed());

    // Elsewhere, and where a tap changes no dialog, quick taps all count.
    EXPECT_TRUE(TakesTaps(lower) && TakesTaps(lower));
}

TEST_F(UIManagerTest, ADialogClosesOnceAndTakesNoMoreInput) {
    ProbeDialog& dialog = Open(Small);
    // Becomes empty when the object is destroyed, while the plain reference may be used until the
    // step below.
    const Engine::Handle<ProbeDialog> handle = dialog;
    Manager().OnDialogClosed.Subscribe(dialog, [&](DialogID) { dialog.calls.emplace_back("manager"); });
    dialog.onClosed.Subscribe(dialog, [&](DialogBase&) { dialog.calls.emplace_back("listener"); });

    dialog.Close();
    dialog.Close();
    // The second call to close adds nothing. The dialog's own clean-up comes first and its closing
    // hook last, after both kinds of listeners.
    EXPECT_THAT(dialog.calls, ElementsAre("recycle", "manager", "listener", "close"));
    EXPECT_FALSE(TakesTaps(dialog));
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(UIManagerTest, ClosingAllAlsoClosesWhatOpensMeanwhile) {
    Open(Screen);
    Open(Hud);
    // Opens a dialog while the manager is already closing all of them. It has to be closed in the
    // same call, after the three that were open, which go from the bottom up.
    Open(Small).afterClosing = [this] { Open(Full); };
    std::vector<DialogID> closed;
    const auto listening = Manager().OnDialogClosed.Subscribe([&](DialogID id) { closed.push_back(id); });

    Manager().CloseAllDialog();
    EXPECT_THAT(closed, ElementsAre(Screen, Hud, Small, Full));
    EXPECT_FALSE(Manager().IsAnyDialogOpen());
    EXPECT_EQ(Manager().CurDialogBaeDepth(), 0);
    Step();
    EXPECT_EQ(Manager().GetDialogContainer(DialogType::Container_Dialog).ChildCount(), 0U);
}

TEST_F(UIManagerTest, AnOpeningThatFailsOrEndsAtOnceLeavesNothingBehind) {
    ProbeDialog& beneath = Open(Small);
    // No asset was written for this id. The next two fail later: one lacks the number that the
    // dialog needs, the other throws while it opens.
    EXPECT_THROW(Manager().ShowDialogSync(DialogID::DialogID_UIAdventuresDialog), std::out_of_range);
    EXPECT_THROW(Manager().ShowDialogSync(WithData), std::invalid_argument);
    EXPECT_THROW(Manager().ShowDialogSync<NumberDialog>(WithData, -1), std::runtime_error);
    // Closed within its own opening, but the returned reference can still be asked before the next
    // frame.
    EXPECT_TRUE(Manager().ShowDialogSync<NumberDialog>(WithData, 0).IsClosed());

    Step();
    EXPECT_EQ(Manager().GetDialogContainer(DialogType::Container_Dialog).ChildCount(), 1U);
    // The remaining dialog uses depth 0 alone, so the next is 1: the failed openings have given
    // theirs back.
    EXPECT_EQ(Manager().CurDialogBaeDepth(), 1);
    EXPECT_TRUE(TakesTaps(beneath));
}

TEST_F(UIManagerTest, TheOpenerFillsADialogAfterItIsAnnounced) {
    std::vector<int> heard;
    const auto listening = Manager().OnDialogOpened.Subscribe([&](DialogBase&) { heard.push_back(0); });
    // The number is set before the opener's callback runs, and the announcement comes before both
    // are seen: 0, then 7.
    Manager().ShowDialogSync<NumberDialog>(WithData, 7, [&](NumberDialog& dialog) { heard.push_back(dialog.Data()); });
    EXPECT_THAT(heard, ElementsAre(0, 7));
    // The dialog is open but of another type, which gives null and not an exception.
    EXPECT_EQ(Manager().GetDialog<ProbeDialog>(WithData), nullptr);
}

TEST_F(UIManagerTest, TheBackdropDimsQuicklyWhileTheContentGrows) {
    Define(Small, 0, R"(<Include template="Common/Backdrop"/><Include template="Common/DialogFrame"/>)");
    const ProbeDialog& dialog = Open(Small);
    const auto& mask = dialog.backgroundTrans()->RequireComponent<Engine::Image>();
    const Engine::RectTransform& content = dialog.GetObject().Find("Content")->Transform();
    // Read before a frame has passed, as both start from zero and move with the first step.
    EXPECT_EQ(mask.Alpha(), 0);
    EXPECT_EQ(content.LocalScale().x, 0);

    Step(4);
    // After four frames the backdrop is at its final alpha while the content is still growing,
    // which takes up to sixteen.
    EXPECT_FLOAT_EQ(mask.Alpha(), 0.749F);
    EXPECT_LT(content.LocalScale().x, 0.9F);
    Step(12);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1);
}

TEST_F(UIManagerTest, AViewLendsItsRoleToItsCloneInADialog) {
    Define(Hud, 0, R"(<Object name="Bar" anchor="top" position="100 -50"><ProbeView/></Object>)");
    ProbeView& origin = *Open(Hud).GetObject().GetComponentInChildren<ProbeView>();
    // Given to the origin by hand, so that there is a role to pass on.
    origin.isTarget = true;
    Engine::Object& target = *Open(Small).GetObject().Find("Button");

    const CloneableView::Pair pair = CloneableView::Clone<ProbeView>(target);
    const ProbeView& clone = *target.GetComponentInChildren<ProbeView>();
    // The clone hangs under a button in another dialog but appears at the origin's height.
    EXPECT_NEAR(clone.Transform().WorldPosition().y, origin.Transform().WorldPosition().y, 0.001);
    EXPECT_TRUE(clone.isTarget && !origin.isTarget);
    CloneableView::DestroyClone(pair);
    // No frame passes after the clone is destroyed, so its flag can still be read.
    EXPECT_TRUE(origin.isTarget && !clone.isTarget);
}

}  // namespace
}  // namespace Testing

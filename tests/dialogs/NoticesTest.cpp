/*
 * Checks two notice dialogs: the notification, which takes over a content object, and the toast,
 * which is set up anew while it is open.
 */
#include "dialogs/notices/UINotificationDialog.h"
#include "dialogs/notices/UIToastDialog.h"
#include "support/game/DialogTest.h"

namespace Testing {
namespace {

using namespace Velmora;

using NoticesTest = DialogTest;

class CountingContent : public Engine::Component, public IUINotificationContent {
public:
    // Counts the calls, so that a second recycling would show.
    void OnRecycle() override { ++recycled; }

    int recycled = 0;
};

TEST_F(NoticesTest, ANotificationGrowsAroundItsContentAndTakesItAlong) {
    const Engine::Handle<Engine::Object> content = Build(R"(<Object name="Message" size="700 300" scale="2"/>)");
    const auto& counting = content->AddComponent<CountingContent>();
    auto& dialog = Manager().ShowDialogSync<UINotificationDialog>(DialogID::DialogID_UINotificationDialog);
    dialog.Setup(*content, "TITLE", "Ok", 70);
    EXPECT_EQ(dialog.GetObject().Find("Content")->Transform().Size().y, 707);
    // The content came in at scale 2 and is set back to 1.
    EXPECT_EQ(content->Transform().LocalScale().x, 1);

    Wait(0.3);
    TapOn(dialog, "Content/Confirm");
    EXPECT_TRUE(dialog.IsClosed());
    // Read before the step, which destroys the content and its component with it; the handle then
    // turns false.
    EXPECT_EQ(counting.recycled, 1);
    Step();
    EXPECT_FALSE(content);
}

TEST_F(NoticesTest, AToastRunsOnlyItsLatestCallbackAndStays) {
    auto& toast = Manager().ShowDialogSync<UIToastDialog>(DialogID::DialogID_UIToastDialog);
    std::string calls;
    toast.Setup("", "", "", [&] { calls += "first"; });
    // A second Setup replaces the callback instead of adding to it, and confirming leaves the
    // toast open.
    toast.Setup("", "", "", [&] { calls += "second"; });
    Wait(0.3);
    TapOn(toast, "Content/Confirm");
    EXPECT_EQ(calls, "second");
    EXPECT_FALSE(toast.IsClosed());
}

}  // namespace
}  // namespace Testing

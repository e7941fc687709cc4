#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "support/StrictTest.h"
#include "support/game/SaveWith.h"

namespace Testing {

/// The fixture of the scenarios, each of which makes its own Game.
using Play = StrictTest;

/// The amount in a counter's text: without the icon and spaces before it, and without a "/s" or a "/25" after it.
std::string AmountIn(std::string_view text);

/// The whole game in the hands of a patient player: it waits for the loading screen to go, and for a button to arrive
/// before tapping it. What does not come in time throws, with what was on screen instead. Wait, Drag, Type, Shot
/// and Monkey are the driver's, which also serves a test that has to watch the loading screen.
class Game : public Playtest::Driver {
public:
    static constexpr Platform::TimeSpan Patience = std::chrono::seconds(10);

    struct View {
        std::vector<int> dialogs;
        std::vector<Playtest::Screen::ShownText> texts;
        std::vector<std::string> buttons;
    };

    /// A first start, unless the options name a data folder that has been played in.
    explicit Game(Playtest::Options options = {});
    explicit Game(const SaveWith& save, Playtest::Options options = {});

    void Away(Platform::TimeSpan span);
    void Restart(Platform::TimeSpan closedFor = {});

    void Tap(std::string_view path) { Hold(path, {}); }
    void Hold(std::string_view path, Platform::TimeSpan span);

    /// The second tap goes to the same spot, whatever is there by then.
    void DoubleTap(std::string_view path, Platform::TimeSpan gap = std::chrono::milliseconds(200));

    /// Taps at once, whatever lies over the object.
    void TapAt(std::string_view path) { Driver::Tap(path); }

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, Platform::TimeSpan limit = Patience);

    View Look() const;
    bool IsActive(std::string_view path) const;
    bool CanTap(std::string_view path) const;

    /// The first text on screen at or below that path.
    std::string TextOf(std::string_view path) const;

    template <class DialogId>
    bool IsOpen(DialogId id) const {
        return IsDialogOpen(static_cast<int>(id));
    }

    /// The player state as the save's JSON.
    nlohmann::json State() const;

private:
    bool IsDialogOpen(int id) const;
    void WaitForLoadingScreen();

    glm::vec2 _lastTapAt{0, 0};
};

}  // namespace Testing

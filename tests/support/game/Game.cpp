/*
 * Plays a booted game as a careful player would: a start, a restart and a return from absence each
 * wait out the loading screen, and a tap waits until its button can be reached and has come to
 * rest. The waiting goes through WaitUntil, which steps frames until a condition holds or else
 * throws with what Look finds on screen. Hold leaves the tapped spot in _lastTapAt, where
 * DoubleTap puts its second tap.
 */
#include "support/game/Game.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/canvas/input/EventSystem.h"
#include "foundation/startup/GameManager.h"
#include "platform/time/FrameTime.h"
#include "playtest/GameState.h"
#include "playtest/ScenePaths.h"

namespace Testing {
namespace {

using namespace Playtest;
using Platform::TimeSpan;

Options With(const SaveWith& save, Options options) {
    // The save is written when this callback runs, not here, so it holds copies of the save and
    // the settings. It replaces a prepareDataFolder that the caller had set.
    options.prepareDataFolder = [save, settings = options.settings](const std::string& folder) {
        const Platform::Provided<Platform::Settings> forTheKey(settings);
        save.WriteTo(folder);
    };
    return options;
}

}  // namespace

Game::Game(Options options) : Driver(std::move(options)) {
    WaitForLoadingScreen();
}

Game::Game(const SaveWith& save, Options options) : Game(With(save, std::move(options))) {}

void Game::Away(TimeSpan span) {
    Driver::Away(span);
    WaitForLoadingScreen();
}

void Game::Restart(TimeSpan closedFor) {
    Driver::Restart(closedFor);
    WaitForLoadingScreen();
}

void Game::WaitForLoadingScreen() {
    WaitUntil("the loading screen to go", [] { return !Velmora::GameManager::Instance().IsLoading(); });
}

void Game::Hold(std::string_view path, TimeSpan span) {
    // A button that is still sliding or growing into place could be gone from under the finger by the release.
    std::optional<glm::vec2> lastSeenAt;
    WaitUntil(fmt::format("{} to be in reach", path), [&] {
        constexpr float StillWithinPixels = 4;
        if (!CanTap(path)) return false;
        const glm::vec2 centre = Screen::CentreOf(*ScenePaths::Find(path));
        // A tap that the event system would drop as the second of a pair would be lost, so wait
        // until one counts again.
        if (Engine::EventSystem::Instance().IsDroppedSecondTap(centre)) return false;
        // The first look has nothing to compare with, so it takes at least two. Seen at x = 100,
        // 110 and 112, a button is accepted on the third look: it has moved 10 pixels, then 2.
        const std::optional<glm::vec2> before = std::exchange(lastSeenAt, centre);
        return before && glm::distance(*before, centre) < StillWithinPixels;
    });
    _lastTapAt = Screen::CentreOf(*ScenePaths::Find(path));
    HoldAt(_lastTapAt, span);
}

void Game::DoubleTap(std::string_view path, TimeSpan gap) {
    Hold(path, {});
    Wait(gap);
    // This passes by the waiting in Hold, which would hold the tap back until it no longer counts
    // as a second one.
    HoldAt(_lastTapAt, {});
}

void Game::WaitUntil(std::string_view what, const std::function<bool()>& condition, TimeSpan limit) {
    // The condition is tried before the first step and again after the last. A limit of 3 frames
    // gives up to 3 steps and 4 tries.
    for (std::int64_t framesLeft = Platform::FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            const View view = Look();
            throw std::runtime_error(fmt::format("Gave up waiting for {}.\nOpen dialogs: {}\nButtons in reach:\n  {}",
                                                 what, fmt::join(view.dialogs, ", "), fmt::join(view.buttons, "\n  ")));
        }
        Step();
    }
}

Game::View Game::Look() const {
    View view{GameState::OpenDialogs(), Screen::Texts()};
    for (const Engine::Object* button : Screen::ReachableButtons()) view.buttons.push_back(ScenePaths::Of(*button));
    return view;
}

bool Game::IsActive(std::string_view path) const {
    return ScenePaths::Find(path) != nullptr;
}

bool Game::CanTap(std::string_view path) const {
    const Engine::Object* object = ScenePaths::Find(path);
    return object != nullptr && Screen::IsReachable(*object);
}

std::string AmountIn(std::string_view text) {
    // Without a '>' rfind gives npos, and npos + 1 wraps to 0, so nothing is cut. "<sprite=3>
    // 12/25" ends up as "12".
    text.remove_prefix(text.rfind('>') + 1);
    // A text with nothing but spaces gives npos, which min brings down to the length that
    // remove_prefix allows.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text.substr(0, text.find('/')));
}

std::string Game::TextOf(std::string_view path) const {
    if (const Engine::Object* object = ScenePaths::Find(path)) {
        const std::string prefix = ScenePaths::Of(*object) + "/";
        for (const Screen::ShownText& shown : Screen::Texts()) {
            // The slash on both sides keeps to whole names: "Shop/Buy" takes in itself and
            // "Shop/Buy/Label", but not "Shop/BuyAll".
            if ((shown.path + "/").starts_with(prefix)) return shown.text;
        }
    }
    throw std::runtime_error(fmt::format("No text is on screen at {}", path));
}

bool Game::IsDialogOpen(int id) const {
    return std::ranges::count(GameState::OpenDialogs(), id) > 0;
}

nlohmann::json Game::State() const {
    return nlohmann::json::parse(GameState::SaveText());
}

}  // namespace Testing

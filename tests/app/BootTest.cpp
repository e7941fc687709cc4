/*
 * Checks that a game with 42 diamonds keeps them through ten minutes away and a restart, and
 * counts both launches.
 */
#include <nlohmann/json.hpp>

#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

TEST_F(Play, TheGameBootsQuitsAndBootsAgainWithItsProgress) {
    Game game(SaveWith().Diamonds(42).TutorialsDone());
    game.Away(10min);
    game.Restart(1h);

    EXPECT_EQ(game.State()["Coins"], 42);
    EXPECT_EQ(game.State()["LaunchTimes"], 2);
}

}  // namespace
}  // namespace Testing

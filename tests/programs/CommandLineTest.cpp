#include <algorithm>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "programs/Process.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::HasSubstr;

std::vector<json> Answers(const Process& playtest) {
    std::vector<json> answers;
    std::istringstream output(playtest.Output());
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
}

TEST(CommandLineTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const Platform::TemporaryFolder folder;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", folder.Path()}, "no display"},
        {{"--data-dir", folder.Write("a file", "")}, "a file"},
        {{"--settings", folder.Write("typo.json", R"({"sav": 1})")}, "unknown setting"},
        {{"--settings", folder / "absent.json"}, "absent.json"},
        {{"--fullscreen"}, "--fullscreen"},
    };
    for (const auto& [arguments, complaint] : cases) {
        std::vector<std::string> command = {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                                            Process::Built("orlamund")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process game(command);

        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

TEST(CommandLineTest, PlaytestAnswersEveryLineAndGoesOnAfterABadOne) {
    Process playtest({Process::Built("playtest"), "--time", "2030-06-01T00:00:00Z"},
                     "wait 0.5\nfly\nwait soon\ntap NoSuchThing\n\naway -60\nshot screen.png\nstats");
    ASSERT_EQ(playtest.Finish(), 0) << playtest.Errors();

    const std::vector<json> answers = Answers(playtest);
    std::vector<bool> outcomes;
    for (const json& answer : answers) outcomes.push_back(answer["ok"]);
    ASSERT_THAT(outcomes, testing::ElementsAre(true, false, false, false, true, true, true));
    EXPECT_EQ(answers.back()["frames"], 31);
    EXPECT_EQ(answers.back()["errors"], 0);
}

TEST(CommandLineTest, OneSeedGivesOneRun) {
    const std::vector<std::string> command = {Process::Built("playtest"), "--seed", "5"};
    const std::string script = "wait 3\nmonkey 15\nlook\nstate\n";
    Process first(command, script);
    Process second(command, script);

    ASSERT_EQ(first.Finish(), 0) << first.Errors();
    ASSERT_EQ(second.Finish(), 0) << second.Errors();
    EXPECT_EQ(Answers(first), Answers(second));
}

}  // namespace
}  // namespace Testing

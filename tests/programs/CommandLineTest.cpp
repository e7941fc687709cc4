/*
 * Runs the built programs as separate processes and judges them by exit code, output and error
 * text. Failed starts must give exit code 1 and a single line of complaint. The playtest program
 * reads commands from its input and answers in JSON, one object a line, which `Answers` parses for
 * comparison.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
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
    // Throws on a line that is not JSON, so stray output fails the test as well.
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
        // `env -u` removes the variables through which a display would be found. All the cases run
        // like this, so the four after the first also show that their complaint comes before the
        // one about the display.
        std::vector<std::string> command = {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                                            Process::Built("orlamund")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process game(command);

        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

TEST(CommandLineTest, AProgramWithoutTheLoopbackServerBesideItSaysSo) {
    const Platform::TemporaryFolder folder;
    const std::string alone = folder / "playtest";
    // Only the program is copied, so the library it looks for in its own folder is not there.
    std::filesystem::copy_file(Process::Built("playtest"), alone);
    Process playtest({alone}, "wait 1\n");

    EXPECT_EQ(playtest.Finish(), 1);
    EXPECT_THAT(playtest.Errors(), HasSubstr("the local backend cannot start: " + folder / "loopback_server.so"));
    EXPECT_EQ(std::ranges::count(playtest.Errors(), '\n'), 1) << playtest.Errors();
}

TEST(CommandLineTest, PlaytestAnswersEveryLineAndGoesOnAfterABadOne) {
    Process playtest({Process::Built("playtest"), "--time", "2030-06-01T00:00:00Z"},
                     "wait 0.5\nfly\nwait soon\ntap NoSuchThing\n\naway -60\nshot screen.png\nstats");
    ASSERT_EQ(playtest.Finish(), 0) << playtest.Errors();

    const std::vector<json> answers = Answers(playtest);
    std::vector<bool> outcomes;
    outcomes.reserve(answers.size());
    for (const json& answer : answers) outcomes.push_back(answer["ok"]);
    // Eight lines give seven answers, as the blank one gets none. The unknown command, the wait
    // without a number and the tap on a missing object are refused, while `away -60` is accepted.
    ASSERT_THAT(outcomes, testing::ElementsAre(true, false, false, false, true, true, true));
    EXPECT_EQ(answers.back()["frames"], 31);
    // Refused commands do not count as errors of the game.
    EXPECT_EQ(answers.back()["errors"], 0);
}

/// Width and height, from the header of a PNG file.
std::pair<int, int> SizeOfPicture(const std::string& file) {
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // A PNG starts with an 8-byte signature, then the length and name of its first chunk at 4
    // bytes each, so the width is at byte 16 and the height at byte 20. Both have the highest byte
    // first: 0, 0, 3, 132 is 3 * 256 + 132 = 900. A file that cannot be read leaves zeros.
    const auto at = [&](int offset) {
        return header[offset] << 24 | header[offset + 1] << 16 | header[offset + 2] << 8 | header[offset + 3];
    };
    return {at(16), at(20)};
}

TEST(CommandLineTest, PlaytestShowsTheGameOnAScreenOfTheSizeAskedFor) {
    const Platform::TemporaryFolder folder;
    Process wide({Process::Built("playtest"), "--size", "900x960"}, "shot " + folder / "wide.png");
    ASSERT_EQ(wide.Finish(), 0) << wide.Errors();
    EXPECT_EQ(SizeOfPicture(folder / "wide.png"), std::pair(900, 960));

    // In turn: no height, a width of zero, an empty height and no number at all.
    for (const char* size : {"900", "0x960", "900x", "wide"}) {
        Process refused({Process::Built("playtest"), "--size", size});
        EXPECT_EQ(refused.Finish(), 1) << size;
        EXPECT_THAT(refused.Errors(), HasSubstr("--size takes a width and a height")) << size;
    }
}

TEST(CommandLineTest, OneSeedGivesOneRun) {
    const std::vector<std::string> command = {Process::Built("playtest"), "--seed", "5"};
    const std::string script = "wait 3\nmonkey 15\nlook\nstate\n";
    // Both run at the same time, each with its own folder, so neither can lean on what the other
    // left behind. `look` and `state` put the result of the random taps into the answers.
    Process first(command, script);
    Process second(command, script);

    ASSERT_EQ(first.Finish(), 0) << first.Errors();
    ASSERT_EQ(second.Finish(), 0) << second.Errors();
    EXPECT_EQ(Answers(first), Answers(second));
}

}  // namespace
}  // namespace Testing

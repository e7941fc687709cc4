/*
 * Plays the game by lines from standard input and answers on standard output. Options are read and
 * converted first; then one driver serves all the lines, so each builds on the state the earlier
 * ones left. A line that fails is answered in JSON and does not affect the exit code, while a bad
 * option or a fatal failure of the game ends the program with an error.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "foundation/numbers/NumberParsing.h"
#include "playtest/Console.h"
#include "playtest/Driver.h"
#include "playtest/cli/Allocations.h"

namespace {

Platform::DateTime ParseTime(const std::string& text) {
    if (const auto time = Platform::ParseUtcTime(text)) return *time;
    throw std::runtime_error("--time takes a time such as 2027-01-04T09:00:00Z");
}

glm::ivec2 ParseSize(const std::string& text) {
    // For "540x960" the x is at 3, which gives "540" and "960". Without an x both sides stay
    // empty, because npos + 1 would wrap to 0 and read the whole text as the height.
    const std::size_t by = text.find('x');
    const auto width = by == std::string::npos ? std::nullopt : Velmora::ParseInt(text.substr(0, by));
    const auto height = by == std::string::npos ? std::nullopt : Velmora::ParseInt(text.substr(by + 1));
    if (width && height && *width > 0 && *height > 0) return {*width, *height};
    throw std::runtime_error("--size takes a width and a height in pixels, such as 540x960");
}

void Play(Playtest::Options options) {
    Playtest::Driver driver(std::move(options));
    // Ends with the input, or before reading another line once the output has failed. Blank lines
    // get no answer. The flush lets a program that waits for each answer send its next line.
    for (std::string line; std::cout && std::getline(std::cin, line);) {
        if (!Velmora::Trimmed(line).empty()) std::cout << Playtest::Execute(driver, line) << '\n' << std::flush;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Orlamund without a window: one verb a line in, one line of JSON out.", "playtest");
    commandLine.footer(
        "Verbs: wait SECONDS | away SECONDS | tap PATH | hold PATH SECONDS | drag PATH DX DY | type TEXT\n"
        "       look | state | shot FILE | monkey N | stats");
    try {
        // Draws every frame so that the statistics include the drawing.
        Playtest::Options options{.drawsEveryFrame = true, .countAllocations = Playtest::CountAllocations};
        // Optional, so that an option left out keeps the default from Options.
        std::optional<std::string> settingsFile;
        std::optional<std::string> time;
        std::optional<std::string> size;
        commandLine.add_option("--data-dir", options.dataFolder, "Where the save lives (default: a temporary folder)")
            ->type_name("DIR");
        commandLine.add_option("--settings", settingsFile, "JSON to lay over config/settings.json")->type_name("FILE");
        commandLine.add_option("--seed", options.seed, "One seed gives one run (default: 1)")->type_name("N");
        commandLine.add_option("--time", time, "The clock at the start (default: 2027-01-04T09:00:00Z)")
            ->type_name("UTC");
        commandLine.add_option("--size", size, "The screen in pixels (default: 540x960)")->type_name("WxH");
        commandLine.parse(argc, argv);

        // Converted only after parsing, when the values are filled in; a bad one throws to the
        // handlers below like a bad option.
        if (settingsFile) options.settings.MergeFile(*settingsFile);
        if (time) options.start = ParseTime(*time);
        if (size) options.screenSize = ParseSize(*size);
        Play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too, and this handler must stand first to keep it from
        // being reported as an error.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

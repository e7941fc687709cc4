#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "playtest/Console.h"
#include "playtest/Driver.h"
#include "playtest/cli/Allocations.h"

namespace {

Platform::DateTime ParseTime(const std::string& text) {
    if (const auto time = Platform::ParseUtcTime(text)) return *time;
    throw std::runtime_error("--time takes a time such as 2027-01-04T09:00:00Z");
}

void Play(Playtest::Options options) {
    Playtest::Driver driver(std::move(options));
    for (std::string line; std::cout && std::getline(std::cin, line);) {
        const bool isBlank = line.find_first_not_of(" \t\r") == std::string::npos;
        if (!isBlank) std::cout << Playtest::Execute(driver, line) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Orlamund without a window: one verb a line in, one line of JSON out.", "playtest");
    commandLine.footer(
        "Verbs: wait SECONDS | away SECONDS | tap PATH | hold PATH SECONDS | drag PATH DX DY | type TEXT\n"
        "       look | state | shot FILE | monkey N | stats");
    try {
        Playtest::Options options{.drawsEveryFrame = true, .countAllocations = Playtest::CountAllocations};
        std::optional<std::string> settingsFile;
        std::optional<std::string> time;
        commandLine.add_option("--data-dir", options.dataFolder, "Where the save lives (default: a temporary folder)")
            ->type_name("DIR");
        commandLine.add_option("--settings", settingsFile, "JSON to lay over config/settings.json")->type_name("FILE");
        commandLine.add_option("--seed", options.seed, "One seed gives one run (default: 1)")->type_name("N");
        commandLine.add_option("--time", time, "The clock at the start (default: 2027-01-04T09:00:00Z)")
            ->type_name("UTC");
        commandLine.parse(argc, argv);

        if (settingsFile) options.settings.MergeFile(*settingsFile);
        if (time) options.start = ParseTime(*time);
        Play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Parses the command line, lays an optional file over the settings, then either prints the version
 * or plays the game. Play builds the platform objects and the application on its stack and runs
 * the loop until it returns. A standard exception ends as a message on stderr and a failure code.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Application.h"
#include "app/MainLoop.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/display/Window.h"

namespace {

using namespace Platform;

void Play(const std::string& dataPath, Settings settings) {
    // Until the sign-in says whether this is a debug run, a player's terminal gets only what went wrong.
    if (!settings.Flag("application.development_build")) Log::SetFilter(Log::Level::Warning);
    QuitSignals::Catch();
    const DataFolder dataFolder(dataPath);
    const SystemClock clock;
    // Declared before the window because the window's callback assigns it. It is destroyed after
    // the application and the window, and joins its thread then.
    std::jthread libraries;
    Window window(settings.Text("application.name"), [&] { libraries = App::Application::OpenLibrariesAside(); });
    // The application refers to the folder, the clock and the renderer, so they are declared first
    // and outlive it. The settings are moved only now, after their last use here.
    App::Application application({dataFolder, clock, window.GetRenderer(), Random::FreshSeed()}, std::move(settings));
    App::MainLoop(application, window).Run();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> dataPath;
    std::optional<std::string> settingsFile;
    bool showsVersion = false;

    CLI::App commandLine("Orlamund: build a business empire from behind bars.", "orlamund");
    commandLine.add_option("--data-dir", dataPath, "Where the save lives (default: ~/.local/share/orlamund)")
        ->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "JSON to lay over config/settings.json")->type_name("FILE");
    commandLine.add_flag("--version", showsVersion, "Print the version and exit");

    try {
        commandLine.parse(argc, argv);
        Settings settings;
        // Merged before the version is printed, so a name or version in that file shows there too.
        if (settingsFile) settings.MergeFile(*settingsFile);
        if (showsVersion) {
            fmt::print("{} {}\n", settings.Text("application.name"), settings.Text("application.version"));
        } else {
            Play(dataPath ? *dataPath : DataFolder::DefaultPath(), std::move(settings));
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orlamund: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

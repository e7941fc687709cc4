#pragma once

#include <chrono>

#include "platform/sound/SoundOutput.h"

namespace Platform {
class Window;
}

namespace App {

class Application;

/// Runs the game in its window, at 60 frames a second.
class MainLoop {
public:
    MainLoop(Application& application, Platform::Window& window);

    /// Returns when the window is closed or a signal asks for the end.
    void Run();

    // The parts of one frame, in their order.

    /// False when the game is to end.
    bool DeliverEvents();
    /// The game's own work: update, layout and the draw list.
    void Work();
    void Present();
    void WaitForNextFrame();

private:
    Application& _application;
    Platform::Window& _window;
    Platform::SoundOutput _sound;
    /// The first frame is due at once.
    std::chrono::steady_clock::time_point _nextFrame{};
};

}  // namespace App

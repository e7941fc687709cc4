#pragma once

namespace Platform {
class Window;
}

namespace App {

class Application;

/// Runs the game in its window, at 60 frames a second, until the window is closed or a signal asks for the end.
void RunMainLoop(Application& application, Platform::Window& window);

}  // namespace App

#pragma once

namespace Platform {
class SoundOutput;
class Window;
}  // namespace Platform

namespace App {

class Application;

/// Runs the game in its window, at 60 frames a second, until the window is closed or a signal asks for the end.
void RunMainLoop(Application& application, Platform::Window& window, Platform::SoundOutput& sound);

}  // namespace App

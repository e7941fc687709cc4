#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/Input.h"
#include "platform/display/Renderer.h"

union SDL_Event;
struct SDL_Window;

namespace Platform {

class SdlRenderer;

enum class WindowChange { CloseRequested, Minimized, Restored, FocusGained, FocusLost };

using WindowEvent = std::variant<InputEvent, WindowChange>;

/// The game's one window, with its renderer. The constructors throw std::runtime_error when it cannot be had.
class Window {
public:
    /// A resizable portrait window that fits the display. `driverLoaded`, if given, is called once the window has
    /// loaded the graphics driver, before it makes its renderer. The loader serves one thread at a time, and making
    /// the renderer loads nothing, so that is when another thread can open libraries without holding the window up.
    explicit Window(const std::string& title, const std::function<void()>& driverLoaded = {});

    /// A window of a fixed size that needs no display, for taking pictures.
    explicit Window(glm::ivec2 offscreenSize);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& GetRenderer();

    /// The next event, if there is one.
    std::optional<WindowEvent> Poll();

    /// Sleeps until there may be an event, or for that long.
    void Wait(std::chrono::milliseconds timeout);

private:
    /// Keeps the video system running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Open(const std::string& title, glm::ivec2 size, unsigned flags, const std::function<void()>& driverLoaded);
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    glm::vec2 ToPixels(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SdlRenderer> _renderer;
};

}  // namespace Platform

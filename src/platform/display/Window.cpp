/*
 * Opens an SDL window with its renderer and turns SDL's events into the game's own. Construction
 * has a fixed order: the video system, the window, the caller's callback, then the renderer, which
 * draws into that window. After that, Poll takes events from SDL's queue and hands them to
 * Translate, which drops those the game has no use for. Translate also tells the renderer when its
 * stored size or picture can no longer be relied on, so polling matters even to a caller who
 * ignores the results.
 */
#include "platform/display/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/display/SdlRenderer.h"

namespace Platform {
namespace {

// Both sizes are 9:16, so a height that is clamped to the smallest also gives the smallest width.
constexpr glm::ivec2 PreferredSize{540, 960};
constexpr glm::ivec2 SmallestSize{180, 320};

/// Room left for the title bar and the borders.
constexpr int DecorationHeight = 48;

/// Where pixels are small and the desktop does not scale windows, the window takes at least this much of the height.
constexpr float LeastShareOfDisplay = 2.0f / 3;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

/// Left to itself, SDL would fall back on a driver that shows nothing. Null when there is no display.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    // SDL tries the names from left to right, so a Wayland desktop that also offers X11 gets an
    // X11 window.
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    return IsSet("DISPLAY") ? "x11" : nullptr;
}

// Works out the height first and derives the width from it. A usable area of 1366x768 allows
// min(720, 2428) = 720, which gives 405x720; one of 3840x2160 asks for 1440 and gives 810x1440.
// The smallest height is applied last, so on a very small display it wins over fitting.
glm::ivec2 SizeThatFitsTheDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return PreferredSize;
    const int wanted = std::max(PreferredSize.y, static_cast<int>(room.h * LeastShareOfDisplay));
    const int tallest = std::min(room.h - DecorationHeight, room.w * PreferredSize.y / PreferredSize.x);
    const int height = std::max(std::min(wanted, tallest), SmallestSize.y);
    return {height * PreferredSize.x / PreferredSize.y, height};
}

// Only keys that edit or navigate are listed. Typed characters come separately, as SDL_TEXTINPUT,
// so a letter key gives nothing here.
std::optional<WindowEvent> TranslateKey(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_TAB, Key::Tab}};
    for (const auto& [known, key] : Keys) {
        if (known == code) return KeyEvent{key};
    }
    return std::nullopt;
}

// Maximizing and showing also count as Restored, so that change can arrive without a Minimized
// before it. Moves and size changes give nothing.
std::optional<WindowEvent> TranslateChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return WindowChange::Minimized;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return WindowChange::Restored;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowChange::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowChange::FocusLost;
        default:
            return std::nullopt;
    }
}

}  // namespace

Window::Video::Video(bool offscreen) {
    static constexpr const char* NoDisplay = "there is no display to open a window on";

    // The hints are set before the video system starts, as it may read them only then. Without
    // this one SDL would turn SIGINT and SIGTERM into a quit event instead of leaving them to end
    // the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also arrives as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger arrives as the mouse.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const char* drivers = offscreen ? "offscreen" : DisplayDrivers();
    if (drivers == nullptr) throw std::runtime_error(NoDisplay);
    // An environment variable of the same name beats a hint of lower priority, so without the
    // override it could displace the offscreen driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    // A constructor that throws has no destructor run, so the subsystem is quit only if it was
    // started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", NoDisplay, SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The video system is the first member, so it already runs when the display is asked for its size.
Window::Window(const std::string& title, const std::function<void()>& driverLoaded)
    : _video(false), _window(nullptr, SDL_DestroyWindow) {
    Open(title, SizeThatFitsTheDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, driverLoaded);
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
}

Window::Window(glm::ivec2 offscreenSize) : _video(true), _window(nullptr, SDL_DestroyWindow) {
    Open("", offscreenSize, 0, {});
}

// Defined here because the header only declares SdlRenderer, and deleting it needs the full type.
// Members go in reverse order: renderer, window, video system.
Window::~Window() = default;

Renderer& Window::GetRenderer() {
    return *_renderer;
}

void Window::Open(const std::string& title, glm::ivec2 size, unsigned flags,
                  const std::function<void()>& driverLoaded) {
    // With the OpenGL flag SDL loads the graphics library while it creates the window, so the
    // callback below finds it loaded.
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (!_window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    if (driverLoaded) driverLoaded();
    _renderer = std::make_unique<SdlRenderer>(*_window);
}

// Goes on past events that translate to nothing, so an empty result means that the queue is
// drained.
std::optional<WindowEvent> Window::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (std::optional<WindowEvent> translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::Wait(std::chrono::milliseconds timeout) {
    // Given no place to store the event, SDL leaves it in the queue for the next Poll.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    using Phase = PointerEvent::Phase;
    switch (event.type) {
        case SDL_QUIT:
            return WindowChange::CloseRequested;
        case SDL_WINDOWEVENT:
            _renderer->ForgetSize();
            // An exposed window is dealt with here alone: TranslateChange returns nothing for it,
            // so the caller is not told.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _renderer->ShowAgain();
            return TranslateChange(event.window.event);
        case SDL_RENDER_TARGETS_RESET:
            _renderer->ForgetSize();
            _renderer->LosePicture();
            return std::nullopt;
        case SDL_MOUSEMOTION:
            return PointerEvent{Phase::Move, ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                                ToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return WheelEvent{ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are passed on like first
            // presses.
            return TranslateKey(event.key.keysym.sym);
        default:
            return std::nullopt;
    }
}

/// On a high-density screen a window has more pixels than points.
glm::vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // The event that says that the window's size changed may come after this one.
    _renderer->ForgetSize();
    // With 540 points across 1080 pixels, x = 270 becomes 270 * 1080 / 540 = 540.
    return glm::vec2(x, y) * glm::vec2(_renderer->Size()) / glm::vec2(points);
}

}  // namespace Platform

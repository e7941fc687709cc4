#pragma once

#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace Platform {

// Positions are in the renderer's pixels, from the top left corner, y down.

/// The left mouse button or the first finger.
struct PointerEvent {
    /// Move also comes while nothing is pressed. Cancel ends a press without a click, as when the game is paused.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    glm::vec2 position{};
};

struct WheelEvent {
    glm::vec2 position{};
    glm::vec2 notches{};  ///< y is positive away from the player, x to the right.
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Up, Down, Home, End, Tab };

/// A press, or a repeat, of a key that types nothing.
struct KeyEvent {
    Key key = Key::Enter;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, KeyEvent>;

}  // namespace Platform

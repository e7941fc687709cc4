#pragma once

#include "engine/canvas/Screen.h"
#include "platform/display/Input.h"
#include "support/engine/EngineTest.h"

namespace Testing {

/// A world with a root canvas to show templates on, and a pointer. Points are design pixels from the stage's centre.
class CanvasTest : public EngineTest {
protected:
    /// Puts the objects on a new root canvas, runs a frame and answers the canvas.
    Engine::Object& Show(std::string_view objects);

    /// The object at a path below the latest canvas.
    Engine::Object& At(std::string_view path) const;

    template <class T>
    T& The(std::string_view path) const {
        return At(path).RequireComponent<T>();
    }

    /// Draws the world and answers the number of draw calls.
    size_t Draw();

    static Engine::Vec2 InWindow(Engine::Vec2 point);
    void Send(const Platform::InputEvent& event);
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    void Release(Engine::Vec2 point);
    void Tap(Engine::Vec2 point);

private:
    Engine::Handle<Engine::Object> _canvas;
};

}  // namespace Testing

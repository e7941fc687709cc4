/*
 * Shows templates on a canvas and plays the pointer for tests. Points in design pixels are turned
 * into window positions and dispatched straight to the event system, so handlers run without a
 * frame in between.
 */
#include "support/engine/CanvasTest.h"

#include "engine/canvas/drawing/CanvasRenderer.h"
#include "engine/canvas/input/EventSystem.h"

namespace Testing {

using namespace Engine;
using Platform::PointerEvent;

// An earlier canvas is not removed here, but At looks only below the new one.
Object& CanvasTest::Show(std::string_view objects) {
    _canvas = Build(fmt::format(R"(<Object name="Canvas" size="1080 1920"><RootCanvas/>{}</Object>)", objects));
    Step();
    return *_canvas;
}

Object& CanvasTest::At(std::string_view path) const {
    Object* object = _canvas->Find(path);
    // Throwing names the missing path in the test's output, where a null would only crash later.
    if (!object) throw std::logic_error(fmt::format("there is no object at {}", path));
    return *object;
}

size_t CanvasTest::Draw() {
    CanvasRenderer::Instance().Draw();
    return renderer.DrawCalls().size();
}

Vec2 CanvasTest::InWindow(Vec2 point) {
    // The division turns design pixels into world units, which the transform expects.
    return Screen::WorldToWindow().Point(point / Screen::DesignPixelsPerUnit);
}

void CanvasTest::Send(const Platform::InputEvent& event) {
    EventSystem::Instance().Dispatch(event);
}

void CanvasTest::Press(Vec2 point) {
    Send(PointerEvent{PointerEvent::Phase::Down, InWindow(point)});
}

void CanvasTest::MoveTo(Vec2 point) {
    Send(PointerEvent{PointerEvent::Phase::Move, InWindow(point)});
}

void CanvasTest::Release(Vec2 point) {
    Send(PointerEvent{PointerEvent::Phase::Up, InWindow(point)});
}

void CanvasTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

}  // namespace Testing

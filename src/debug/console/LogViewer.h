#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Log.h"

namespace Engine {
class Button;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Velmora {

/// Keeps the latest lines of the log from its creation on, and shows them in a window that it opens on request.
class LogViewer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Runs on whichever thread logged.
    void Record(Platform::Log::Level level, std::string_view message);
    void Clear();
    /// All the lines as one text, if they have changed since the last call.
    std::optional<std::string> TakeChangedText();

    Engine::Handle<Engine::Object> _window;
    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<Engine::Text> _text;
    Engine::Handle<Engine::Button> _clearButton;
    Engine::Handle<Engine::Button> _closeButton;

    std::mutex _mutex;
    std::deque<std::string> _lines;
    bool _hasChanged = false;
    /// Last, so that it ends before what it writes to.
    std::optional<Platform::Log::Observer> _observer;
};

}  // namespace Velmora

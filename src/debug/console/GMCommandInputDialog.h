#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class InputField;
class ScrollRect;
}  // namespace Engine

namespace Velmora {

/// The developer console: a line to type a command into, below the answers so far. It begins with the status list.
class GMCommandInputDialog : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Runs the line and empties it. One that is abandoned with an error stays, to be corrected.
    void InvokeGMCommand();

private:
    void OnStart() override;
    void AddRow(const std::string& line, const std::string& result);

    Engine::Handle<Engine::InputField> _commandInput;
    Engine::Handle<Engine::Button> _commandConfirm;
    Engine::Handle<Engine::Object> _commandItem;
    /// Its content holds the rows.
    Engine::Handle<Engine::ScrollRect> _commandRoot;
};

}  // namespace Velmora

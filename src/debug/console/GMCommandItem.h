#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Velmora {

/// A row of the developer console: a command's first answer, and a button that runs it again.
class GMCommandItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(std::string commandInput, std::string_view commandResult);

private:
    Engine::Handle<Engine::Text> _text;
    Engine::Handle<Engine::Button> _confirmBtn;
};

}  // namespace Velmora

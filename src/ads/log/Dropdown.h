#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VoskUnityAdsHelper {

/// A button that unfolds a list of texts to choose from.
class Dropdown : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Each becomes a copy of the item, named after its text.
    void AddOptions(const std::vector<std::string>& options);

    Engine::Event<const std::string&> OnValueChanged;

private:
    void OnCreate() override;
    void Choose(const std::string& option);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Text> _label;
    Engine::Handle<Engine::Object> _list;
    Engine::Handle<Engine::Object> _item;
};

}  // namespace VoskUnityAdsHelper

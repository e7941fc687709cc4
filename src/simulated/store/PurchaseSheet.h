#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "platform/sdk/Store.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Simulated {

/// The sandbox store's question, above everything of the game's.
class PurchaseSheet : public Engine::Component {
public:
    /// The sheet answers once, and closes.
    static void Open(const Platform::Product& product, std::function<void(bool confirmed)> answer);

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Close(bool confirmed);

    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _price;
    Engine::Handle<Engine::Button> _confirm;
    Engine::Handle<Engine::Button> _cancel;
    std::function<void(bool)> _answer;
};

}  // namespace Simulated

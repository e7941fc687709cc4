#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Velmora {

/// Explains for a moment why the cash express would pay nothing.
class CashExpressNotifiBubble : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts over if it is showing.
    void ShowUp();

private:
    void OnCreate() override;

    Engine::Handle<Engine::Text> _bubbleText;
    Engine::Handle<Engine::CanvasGroup> _bubble;
    Engine::Tween _animSequence;
};

}  // namespace Velmora

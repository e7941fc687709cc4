#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Velmora {

struct GuideArrowNode;

/// The overlay's hand and its arrow with a text. Its own object follows the target, and the one that is shown bobs
/// within it.
class GuidePointer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The step has a direction.
    void PointAt(Engine::Object& target, const GuideArrowNode& step);
    void Hide();
    void HideHand() { _handArrowTrans->SetActive(false); }

private:
    void OnLateFrame() override { Follow(); }
    void Follow();

    /// Drawn pointing left.
    Engine::Handle<Engine::Object> _handArrowTrans;
    Engine::Handle<Engine::Object> _arrowContentTrans;
    Engine::Handle<Engine::Text> _arrowContentTMP;
    /// Up, right, down, left.
    std::vector<Engine::Handle<Engine::Object>> _contentArrows;

    Engine::Handle<Engine::Object> _target;
    Engine::Tween _arrowMoveTween;
};

}  // namespace Velmora

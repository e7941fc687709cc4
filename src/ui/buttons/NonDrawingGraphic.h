#pragma once

#include <functional>

#include "engine/canvas/HitArea.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/core/Event.h"

namespace Velmora {

/// An invisible and silent click area.
class NonDrawingGraphic : public Engine::HitArea, public Engine::IPointerClickHandler {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<> onClick;

    /// Makes `handler` the only one, for as long as `owner` lives.
    void Bind(Engine::Tracked& owner, std::function<void()> handler);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether each click then goes on to the one object beneath.
    bool PostEvent() const { return _postEvent; }
    void SetPostEvent(bool post) { _postEvent = post; }

    void OnPointerClick(const Engine::PointerEventData& event) override;

private:
    bool _interactable = true;
    bool _postEvent = false;
};

}  // namespace Velmora

#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Velmora {

class Business;
class BusinessBubble;
class UIButtonPro;

/// The cash bubble over an automatic business. It pulses while it waits, and a tap collects it.
class BusinessBubbleView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// From now on it comes and goes with the bubble.
    void InitBubbleView(std::shared_ptr<Business> business, std::shared_ptr<BusinessBubble> bubble,
                        std::function<void()> bubbleClickAction = {});
    void RefreshBubblePos(float x, float y);
    void RefreshBubbleViewState();
    void OnRecycle();

private:
    void InitBubbleTween();
    void OnBubbleCollectButtonClicked();

    Engine::Handle<Engine::Object> _bgTrans;
    Engine::Handle<Engine::Text> _amountTMP;
    Engine::Handle<UIButtonPro> _bubbleCollectButton;

    std::shared_ptr<Business> _business;
    std::shared_ptr<BusinessBubble> _businessBubble;
    std::function<void()> _collectAction;
    Engine::Subscription _stateUpdate;
    Engine::Tween _autoCollctionSequece;
};

}  // namespace Velmora

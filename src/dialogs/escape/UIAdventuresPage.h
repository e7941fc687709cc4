#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Velmora {

class ProgressBar;
class TwoPageTransition;
class UIButtonPro;

/// The page of the escape: the officers that it still takes and its button, or afterwards the boost that it brought.
class UIAdventuresPage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The story is open by then.
    Engine::Event<> onEscapeSuccess;

    void Setup();
    void Refresh(int selectIndex);

private:
    void RenderFreedomBonusTips();
    void RenderUnclaimedView();
    void OnClickEscape();
    void OnEscapeSuccess();

    Engine::Handle<Engine::Object> _beforeBonusGainTrans;
    Engine::Handle<Engine::Object> _afterBonusGainTrans;
    std::vector<Engine::Handle<Engine::Text>> _bonusTips;
    Engine::Handle<UIButtonPro> _bonusGainBtn;
    Engine::Handle<ProgressBar> _bonusConditionProgress;
    Engine::Handle<Engine::Text> _bonusConditionProgressTMP;
    Engine::Handle<Engine::Animator> _buttonAnimation;
    Engine::Handle<TwoPageTransition> _pageTransition;
    Engine::Handle<Engine::Object> _scrollRect;
    Engine::Handle<Engine::Object> _contentSize;
};

}  // namespace Velmora

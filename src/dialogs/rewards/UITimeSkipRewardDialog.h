#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "foundation/numbers/BigNumber.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Velmora {

struct TimeSkipRewardParams {
    int timeSkipTime = 0;  ///< In hours.
    BigNumber moneyAmount;
};

/// Shows the cash that a time skip or a cash express boost has paid, under falling money, and closes by itself.
class UITimeSkipRewardDialog : public DialogWith<TimeSkipRewardParams> {
public:
    /// `timeSkipTime` is in hours.
    static void Show(int timeSkipTime, const BigNumber& moneyAmount);

    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnRecycle() override;

    std::string Tip() const;
    void AllowClosing();
    void FadeOutAfter(float seconds);

    Engine::Handle<Engine::ParticleSystem> _moneyDown;
    Engine::Handle<Engine::CanvasGroup> _dialogView;
    Engine::Handle<UIButtonPro> _closeBtn;
    Engine::Handle<Engine::Text> _tipTMP;
    Engine::Handle<Engine::Text> _cashRewardTMP;
    Engine::Tween _autoClose;
    Engine::Tween _countDown;
};

}  // namespace Velmora

#pragma once

#include "ui/dialog/DialogBase.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Velmora {

/// Celebrates the last gilding by turning the old factor into the new one. A tap closes it once that has been shown.
class UIGildAllDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;

    void ShowBonus(double bonus);
    void PlayTextAnimation(double endBonus);
    void PlayTapCloseAnimation();

    Engine::Handle<Engine::Text> _bonusTMP;
    Engine::Handle<Engine::Object> _bonusContainer;
    Engine::Handle<Engine::ParticleSystem> _starEffect;
    Engine::Handle<Engine::CanvasGroup> _tapClose;
};

}  // namespace Velmora

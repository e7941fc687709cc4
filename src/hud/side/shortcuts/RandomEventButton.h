#pragma once

#include "foundation/time/TimeUtils.h"
#include "hud/side/StaySideButton.h"
#include "ui/indicators/RefreshLoop.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class QuestionCreator;

/// Opens the question that is waiting, or counts down to the next.
class RandomEventButton : public StaySideButton {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialized() override;
    void OnButtonClicked() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnRecycle() override;

private:
    void OnButtonShow() override;
    void OnQuestionsUnlocked();
    void OnStateUpdate(bool active);
    void RefreshLeftTime();

    Engine::Handle<Engine::Object> _redDotTrans;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _leftTime;

    /// Empty while the remote configuration has questions switched off.
    Engine::Handle<QuestionCreator> _questionCreator;
    Engine::Subscription _unlocked;
    RefreshLoop _countDownTask{*this};
    DateTime _showupTime = MinDateTime;
};

}  // namespace Velmora

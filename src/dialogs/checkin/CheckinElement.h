#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/records/RewardItem.h"
#include "ui/settings/rewards/CheckInViewSetting.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class UIButtonPro;

/// What one day of the calendar shows.
struct CheckInItemViewModel {
    CheckInViewState viewState = CheckInViewState::Incoming;
    RewardItem checkInReward;
    int dayInPeriod = 1;
    /// Regains a missed day. `onCheckIn` follows only if that succeeds, and perhaps long after.
    std::function<void(int dayInPeriod, std::function<void()> onCheckIn)> supplementaryCheckIn;
};

/// One day of the check-in calendar. It only shows: its dialog does the claiming.
class CheckinElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(CheckInItemViewModel viewModel);
    /// The day was claimed as today.
    void OnNormalCheckIn();
    /// The day was regained.
    virtual void OnSupplementaryCheckIn() { MarkClaimed(); }

protected:
    /// Draws what the two kinds of day show differently.
    virtual void RenderState(CheckInViewState state) = 0;

    const CheckInItemViewModel& ViewModel() const { return _viewModel; }

    Engine::Handle<Engine::Image> _itemBackground;
    Engine::Handle<Engine::Image> _rewardBackground;

private:
    void MarkClaimed();
    void RenderStaticView();
    void Refresh();
    void RenderScaleAnimation(bool active);

    Engine::Handle<Engine::Text> _name;
    Engine::Handle<Engine::Text> _rewardAmout;
    Engine::Handle<Engine::Image> _rewardIcon;
    Engine::Handle<Engine::Object> _checkInSign;

    CheckInItemViewModel _viewModel;
    Engine::Tween _scaleTweener;
};

/// One of the first six days, with a button that regains it when it was missed.
class NormalDayCheckinElement : public CheckinElement {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSupplementaryCheckIn() override;

private:
    void RenderState(CheckInViewState state) override;
    void OnClickRegain();

    Engine::Handle<Engine::Object> _mask;
    Engine::Handle<UIButtonPro> _claimButton;
};

/// The seventh day and its grand reward.
class LastDayCheckinElement : public CheckinElement {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void RenderState(CheckInViewState state) override;

    Engine::Handle<Engine::Object> _itemBackgroundOutline;
};

}  // namespace Velmora

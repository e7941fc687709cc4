#pragma once

#include <functional>
#include <string_view>

#include "engine/canvas/sprites/Sprite.h"
#include "foundation/records/OfferRecords.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class BaseTimedBonus;
class BonusTimeLeftProgress;

/// Offers double cash or speed-up, and shows how much of it is banked. It stays open, so that one visit can bank
/// several videos.
class UIBonusClaimDialog : public DialogBase {
public:
    using Action = std::function<void()>;

    void Describe(Engine::Fields& fields) override;

    void SetupAsDoubleCashBonusDialog(Action claimAction);
    void SetupAsSpeedupBonusDialog(Action claimAction);

private:
    void Follow(TimedBonusType type, Action claimAction);
    void ShowOffer(std::string_view titleKey, std::string_view format, double factor, Engine::Sprite picture);
    int RemainSeconds() const;
    Engine::Routine RefreshTimeProgress();
    void OnClickClaim();
    /// A free claim has no video sign on its button.
    void RefreshFreeBtnState(bool isFree);
    void OnCloseGuide(int guideId);

    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _topDesc;
    Engine::Handle<UIButtonPro> _claimButtton;
    Engine::Handle<BonusTimeLeftProgress> _lefttimeProgress;
    Engine::Handle<Engine::Image> _mainImage;
    Engine::Handle<Engine::Object> _adsIcon;
    Engine::Handle<Engine::Object> _claimTmpTrans;

    Action _claimAction;
    const BaseTimedBonus* _timeBonus = nullptr;
};

}  // namespace Velmora

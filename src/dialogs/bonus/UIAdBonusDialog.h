#pragma once

#include <functional>
#include <string_view>
#include <variant>

#include "engine/canvas/sprites/Sprite.h"
#include "foundation/records/OfferRecords.h"
#include "foundation/records/RewardItem.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class BaseTimedBonus;

/// Shows what one video would give. It grants nothing: what its two buttons do is up to its opener.
class UIAdBonusDialog : public DialogBase {
public:
    /// An item for instant cash and the free bonus, a bonus for rocket cash and the discount.
    using Reward = std::variant<RewardItem, const BaseTimedBonus*>;
    using Action = std::function<void()>;

    void Describe(Engine::Fields& fields) override;

    /// `claimAction` leaves the dialog open. `closeAction` runs only when the player closes it.
    void Setup(CreatorType creatorType, const Reward& reward, Action claimAction, Action closeAction);

private:
    void ShowInstantCash(const RewardItem& reward);
    void ShowRocketCash(const BaseTimedBonus& bonus);
    void ShowDiscount(const BaseTimedBonus& bonus);
    void ShowFreeBonus(const RewardItem& reward);
    void DescribeTimedBonus(std::string_view format, const BaseTimedBonus& bonus);
    void SetIcon(Engine::Sprite sprite, Engine::Vec2 position);
    void OnClickClaimButton();
    void OnClickCloseButton();

    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _desc;
    Engine::Handle<Engine::Text> _amout;
    Engine::Handle<UIButtonPro> _closeButton;
    Engine::Handle<UIButtonPro> _claimButton;
    Engine::Handle<Engine::Object> _amountRootTrans;
    Engine::Handle<Engine::Object> _iconTrans;
    Engine::Handle<Engine::Image> _icon;
    Action _claimAction;
    Action _closeAction;
};

}  // namespace Velmora

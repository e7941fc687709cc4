#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

struct RewardDisplayParams {
    /// The shop's kinds are diamonds too, with the picture of their pack.
    enum class RewardType {
        Coin,
        GoldTicket,
        CashExpress,
        Coin_Shop_1,
        Coin_Shop_2,
        Coin_Shop_3,
        Coin_Shop_4,
        Coin_Shop_5,
        Coin_Shop_6,
    };

    RewardType rewardType = RewardType::Coin;
    int rewardCount = 0;
    std::function<void()> callback;
};

/// Announces diamonds, gold tickets or boosts that have been granted. The counters leave them out until the player has
/// confirmed and they have flown there.
class UIRewardDisplayDialog : public DialogWith<RewardDisplayParams> {
public:
    using RewardType = RewardDisplayParams::RewardType;

    /// `callback` runs when the player confirms.
    static void Show(RewardType rewardType, int count, std::function<void()> callback = {});
    /// How many sprites stand for that many diamonds.
    static int CoinCountToLootCount(int count);

    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnRecycle() override { ClearRewardOffset(); }

    void AddRewardOffset();
    void ClearRewardOffset();
    std::string RewardDesc() const;
    void OnClickClose();
    void SpawnEffect() const;

    Engine::Handle<UIButtonPro> _confirmBtn;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _rewardText;
    /// By `RewardType`.
    std::vector<Engine::Sprite> _rewardIcons;
    int _offsetGroupId = 0;
};

}  // namespace Velmora

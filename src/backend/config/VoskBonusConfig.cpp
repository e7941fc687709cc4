#include "backend/config/VoskBonusConfig.h"

#include "engine/fields/Fields.h"
#include "foundation/records/OfferRecords.h"

namespace VoskClient {

bool VoskBonusConfig::IsCreatorEnable(Velmora::CreatorType creatorType) const {
    using enum Velmora::CreatorType;
    switch (creatorType) {
        case InstantCash:
            return instant_cash.enable;
        case Discount:
            return discount.enable;
        case Question:
            return question.enable;
        case FreeBonus:
            return free_bonus.enable;
        default:
            return true;
    }
}

void VoskSingleSwitcher::Describe(Engine::Fields& fields) {
    fields.Optional("enable", enable);
}

void TimeSkipConsumable::Describe(Engine::Fields& fields) {
    fields.Optional("skip_days", skip_days);
    fields.Optional("need_coins", need_coins);
}

void IncomeBoostConsumable::Describe(Engine::Fields& fields) {
    fields.Optional("boost", boost);
    fields.Optional("need_coins", need_coins);
}

void CoinIAP::Describe(Engine::Fields& fields) {
    fields.Optional("product_id", product_id);
    fields.Optional("reward_coins", reward_coins);
    fields.Optional("price", price);
}

void GoldTicketsConsumable::Describe(Engine::Fields& fields) {
    fields.Optional("need_coins", need_coins);
    fields.Optional("reward_tickets", reward_tickets);
}

void CashExpressConsumable::Describe(Engine::Fields& fields) {
    fields.Optional("need_coins", need_coins);
    fields.Optional("reward_express_times", reward_express_times);
}

void VoskBonusConfig::EffectRequirementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("level", level);
}

void VoskBonusConfig::LikeBonusConfig::Describe(Engine::Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("reward", reward);
    fields.Optional("effect_requirement", effect_requirement);
    fields.Optional("title", title);
    fields.Optional("message", message);
}

void VoskBonusConfig::Describe(Engine::Fields& fields) {
    fields.Optional("like_bonus", like_bonus);
    fields.Optional("time_skip", time_skip);
    fields.Optional("income_boost", income_boost);
    fields.Optional("buy_coins", buy_coins);
    fields.Optional("gold_tickets", gold_tickets);
    fields.Optional("instant_cash", instant_cash);
    fields.Optional("discount", discount);
    fields.Optional("cash_express", cash_express);
    fields.Optional("free_bonus", free_bonus);
    fields.Optional("question", question);
    fields.Optional("bubble", bubble);
}

}  // namespace VoskClient

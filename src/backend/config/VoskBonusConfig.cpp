#include "backend/config/VoskBonusConfig.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "engine/fields/Json.h"
#include "foundation/records/OfferRecords.h"

namespace VoskClient {
namespace {

template <class Offer>
std::string Described(std::string_view name, const Offer& offer) {
    return fmt::format("{} {}", name, Engine::ToJson(offer));
}

template <class Offer>
void LeaveOutUnsound(std::string_view name, std::optional<Offer>& offer, std::vector<std::string>& leftOut) {
    if (!offer || offer->IsSound()) return;
    leftOut.push_back(Described(name, *offer));
    offer.reset();
}

/// Also drops a gem pack whose product an earlier pack sells: the store would grant that one instead.
template <class Offer>
void LeaveOutUnsound(std::string_view name, std::vector<Offer>& offers, std::vector<std::string>& leftOut) {
    std::vector<Offer> kept;
    for (size_t index = 0; index < offers.size(); ++index) {
        const Offer& offer = offers[index];
        bool isRepeated = false;
        if constexpr (std::same_as<Offer, CoinIAP>) {
            isRepeated = std::ranges::count(kept, offer.product_id, &CoinIAP::product_id) > 0;
        }
        if (offer.IsSound() && !isRepeated) {
            kept.push_back(offer);
        } else {
            leftOut.push_back(Described(fmt::format("{}[{}]", name, index), offer));
        }
    }
    offers = std::move(kept);
}

}  // namespace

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

std::vector<std::string> VoskBonusConfig::LeaveOutUnsoundOffers() {
    std::vector<std::string> leftOut;
    LeaveOutUnsound("time_skip", time_skip, leftOut);
    LeaveOutUnsound("income_boost", income_boost, leftOut);
    LeaveOutUnsound("buy_coins", buy_coins, leftOut);
    LeaveOutUnsound("gold_tickets", gold_tickets, leftOut);
    LeaveOutUnsound("cash_express", cash_express, leftOut);
    return leftOut;
}

bool TimeSkipConsumable::IsSound() const {
    return need_coins > 0 && skip_days > 0 && skip_days <= MaxSkipDays;
}

bool IncomeBoostConsumable::IsSound() const {
    return need_coins > 0 && boost > 0;
}

bool CoinIAP::IsSound() const {
    return !product_id.empty() && reward_coins > 0 && price > 0 && std::isfinite(price);
}

bool GoldTicketsConsumable::IsSound() const {
    return need_coins > 0 && reward_tickets > 0;
}

bool CashExpressConsumable::IsSound() const {
    return need_coins > 0 && reward_express_times > 0;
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

/*
 * Gives access by kind to the progress of one content, and carries out its part of a prestige
 * reset. Bonus kinds are turned into a member by EndTimeOf, which the getter and the setter share,
 * and offer kinds into a pointer to their schedule. The reset here touches the records only and
 * raises no event; UserData::ResetOnAscension calls it and then resets the business service.
 */
#include "foundation/records/UserVariedData.h"

#include <algorithm>

#include "foundation/save/SaveCodecs.h"

namespace Velmora {
namespace {

// Returns which member to use, not its value, so one switch serves both reading and writing.
// SpeedUp, for example, yields the SpeedUpEndTime member, which the callers then apply to their
// own record with `this->*`.
GsonObject::Property<DateTime> UserVariedData::*EndTimeOf(TimedBonusType timedBonusType) {
    switch (timedBonusType) {
        case TimedBonusType::DoubleCash:
            return &UserVariedData::DoubleCashEndTime;
        case TimedBonusType::SpeedUp:
            return &UserVariedData::SpeedUpEndTime;
        case TimedBonusType::RocketCash:
            return &UserVariedData::RocketCashEndTime;
        case TimedBonusType::Discount:
            return &UserVariedData::DiscountEndTime;
    }
    return nullptr;
}

}  // namespace

DateTime UserVariedData::GetTimedBonusEndTimeByType(TimedBonusType timedBonusType) const {
    const auto endTime = EndTimeOf(timedBonusType);
    // A kind that the enum does not name gives MinDateTime instead of following a null member
    // pointer.
    return endTime ? (this->*endTime)() : MinDateTime;
}

void UserVariedData::SetTimedBonusEndTimeByType(TimedBonusType timedBonusType, DateTime dateTime) {
    // Here such a kind is ignored, and nothing is written.
    if (const auto endTime = EndTimeOf(timedBonusType)) this->*endTime = dateTime;
}

CreatorData* UserVariedData::GetCreatorDataByType(CreatorType creatorType) {
    switch (creatorType) {
        case CreatorType::InstantCash:
            return &InstantCashCreatorData;
        case CreatorType::RocketCash:
            return &RocketCashCreatorData;
        case CreatorType::Discount:
            return &DiscountCreatorData;
        case CreatorType::Question:
            // Converts to the base type, so the caller reaches the schedule but not the quiz's
            // question index.
            return &QuestionCreatorData;
        case CreatorType::FreeBonus:
            return &FreeBonusCreatorData;
    }
    return nullptr;
}

bool UserVariedData::HasAutoCollectBusiness() const {
    // Both are needed: auto-collect on a business that is not built does not count, and an empty
    // list gives false.
    return std::ranges::any_of(BusinessData(),
                               [](const auto& data) { return data->IsBuilt() && data->HasAutoCollect(); });
}

void UserVariedData::ResetOnAscension() {
    Cash.Edit().Reset();
    // The business records are reset in place, not removed, because their history values have to
    // outlive the reset. The lists below are simply emptied.
    for (const auto& data : BusinessData()) data->ResetOnAscension();
    BubbleData.Edit().clear();
    CompleteCashUpgradeableIds.Edit().clear();
    CompleteAngelUpgradeableIds.Edit().clear();
    BuyManagerIds.Edit().clear();
    CanUpgradeAll = false;
}

void UserVariedData::Describe(Engine::Fields& fields) {
    fields.Optional("Cash", Cash);
    fields.Optional("HistoryObtainedCash", HistoryObtainedCash);
    fields.Optional("LastActiveInfo", LastActiveInfo);
    fields.Optional("BusinessData", BusinessData);
    fields.Optional("BubbleData", BubbleData);
    fields.Optional("SpecificBusinessGildDataList", SpecificBusinessGildDataList);
    fields.Optional("AllBusinessesGildLevel", AllBusinessesGildLevel);
    fields.Optional("GoldTickets", GoldTickets);
    fields.Optional("GoldTicketHistoryExchangeTimes", GoldTicketHistoryExchangeTimes);
    fields.Optional("DoubleCashEndTime", DoubleCashEndTime);
    fields.Optional("SpeedUpEndTime", SpeedUpEndTime);
    fields.Optional("RocketCashEndTime", RocketCashEndTime);
    fields.Optional("DiscountEndTime", DiscountEndTime);
    fields.Optional("CompleteCashUpgradeableIds", CompleteCashUpgradeableIds);
    fields.Optional("CompleteAngelUpgradeableIds", CompleteAngelUpgradeableIds);
    fields.Optional("BuyManagerIds", BuyManagerIds);
    fields.Optional("PurchasedProfits", PurchasedProfits);
    fields.Optional("AlreadyGotAngelAmount", AlreadyGotAngelAmount);
    fields.Optional("LastClaimedAngelAmount", LastClaimedAngelAmount);
    fields.Optional("SpendAngelAmount", SpendAngelAmount);
    fields.Optional("NumOfAllBusinessesCustomerCount", NumOfAllBusinessesCustomerCount);
    fields.Optional("PreviewedFreeBonusRewardItem", PreviewedFreeBonusRewardItem);
    fields.Optional("DailyGoalData", DailyGoalData);
    fields.Optional("MainGoalDataV3", MainGoalDataV3);
    // Each schedule has its own name here, so all five can use the same inner names, such as
    // LastObtainTime, without clashing.
    fields.Optional("InstantCashCreatorData", InstantCashCreatorData);
    fields.Optional("RocketCashCreatorData", RocketCashCreatorData);
    fields.Optional("DiscountCreatorData", DiscountCreatorData);
    fields.Optional("FreeBonusCreatorData", FreeBonusCreatorData);
    fields.Optional("QuestionCreatorData", QuestionCreatorData);
    fields.Optional("ClaimTimes", ClaimTimes);
    fields.Optional("IsFirstStart", IsFirstStart);
    fields.Optional("HighestUnlockedBusinessId", HighestUnlockedBusinessId);
    fields.Optional("HasEscaped", HasEscaped);
    fields.Optional("CanUpgradeAll", CanUpgradeAll);
    fields.Optional("UiDisplayer", UiDisplayer);
}

}  // namespace Velmora

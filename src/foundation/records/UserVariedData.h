#pragma once

#include "foundation/numbers/BigNumber.h"
#include "foundation/records/BusinessRecords.h"
#include "foundation/records/OfferRecords.h"
#include "foundation/records/ProgressRecords.h"
#include "foundation/records/RewardItem.h"
#include "foundation/save/GsonObject.h"

namespace Velmora {

/// The progress in one content of the game: the permanent prison or a time-limited event. Change balances through
/// UserData, which announces the change.
struct UserVariedData : GsonObject {
    Property<BigNumber> Cash;
    /// All cash ever earned, across prestige resets.
    Property<BigNumber> HistoryObtainedCash;
    Velmora::LastActiveInfo LastActiveInfo;
    RecordList<Velmora::BusinessData> BusinessData;
    RecordList<Velmora::BubbleData> BubbleData;

    RecordList<GildData> SpecificBusinessGildDataList;
    Property<int> AllBusinessesGildLevel;
    Property<int> GoldTickets;
    /// Tickets ever bought with cash.
    Property<int> GoldTicketHistoryExchangeTimes;

    Property<DateTime> DoubleCashEndTime;
    Property<DateTime> SpeedUpEndTime;
    Property<DateTime> RocketCashEndTime;
    Property<DateTime> DiscountEndTime;

    Property<std::vector<int>> CompleteCashUpgradeableIds;
    Property<std::vector<int>> CompleteAngelUpgradeableIds;
    Property<std::vector<int>> BuyManagerIds;
    /// The boost of each profit multiplier bought with diamonds.
    Property<std::vector<int>> PurchasedProfits;

    /// The officers owned.
    Property<BigNumber> AlreadyGotAngelAmount;
    Property<BigNumber> LastClaimedAngelAmount;
    Property<BigNumber> SpendAngelAmount;

    /// The highest customer count that all businesses have had at once.
    Property<int> NumOfAllBusinessesCustomerCount;
    Property<RewardItem> PreviewedFreeBonusRewardItem;
    Velmora::DailyGoalData DailyGoalData;
    GoalItemData MainGoalDataV3;

    CreatorData InstantCashCreatorData;
    CreatorData RocketCashCreatorData;
    CreatorData DiscountCreatorData;
    CreatorData FreeBonusCreatorData;
    QuestionData QuestionCreatorData;

    /// Prestige claims so far.
    Property<int> ClaimTimes;
    Property<bool> IsFirstStart{true};
    Property<int> HighestUnlockedBusinessId;
    Property<bool> HasEscaped;
    Property<bool> CanUpgradeAll;
    Velmora::UiDisplayer UiDisplayer;

    DateTime GetTimedBonusEndTimeByType(TimedBonusType timedBonusType) const;
    void SetTimedBonusEndTimeByType(TimedBonusType timedBonusType, DateTime dateTime);
    /// Null only for a value that CreatorType does not name.
    CreatorData* GetCreatorDataByType(CreatorType creatorType);
    bool HasAutoCollectBusiness() const;

    /// Clears the cash, the businesses, the bubbles, the upgrades and the managers. All else survives a prestige reset.
    void ResetOnAscension();

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora

#include "pacing/Diary.h"

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/prestige/Angel.h"
#include "pacing/Deal.h"

namespace Pacing {
namespace {

using namespace Velmora;

BusinessService& Economy() {
    return BusinessService::Instance();
}

void NoteFirst(Diary::When& when, bool hasHappened, Moment now) {
    if (hasHappened && !when) when = now;
}

/// 0 after the last.
int CurrentTaskId() {
    const auto& task = GoalService::Instance().GetMainGoalStrategy().MainGoalItem();
    return task ? task->GetGoalItemConfig().GoalID : 0;
}

}  // namespace

void Diary::Note(Moment now, const SensiblePlayer::Turn& turn) {
    NotePurchase(now, turn);
    NoteBusinesses(now);
    NoteFirstReset(now);
    NoteWhatIsLeft(now);
    NoteFirst(firstManager, Economy().HasAutoCollectBusiness(), now);
    NoteFirst(gildUnlocked, Player().FeatureSwitcher.IsGildUnlocked(), now);
    NoteFirst(escaped, Progress().HasEscaped(), now);
}

void Diary::NotePurchase(Moment now, const SensiblePlayer::Turn& turn) {
    if (visits.empty()) longestEarlyWait = std::max(longestEarlyWait, now.played - _lastChanceToBuy);
    if (turn.hasBought || turn.isSavingByChoice) _lastChanceToBuy = now.played;
    if (turn.hasBought) ++_purchasesInVisit;
    if (turn.bestBuy != 0) firstBestBuy.emplace(turn.bestBuy, now);
}

void Diary::NoteBusinesses(Moment now) {
    for (const auto& business : Economy().AllBusinesses()) {
        if (business->IsBuilt()) opened.emplace(business->BusinessId(), now);
    }
    const auto incomeOf = [](const auto& business) { return IncomeOf(business->BusinessId()); };
    firstTopEarner.emplace(std::ranges::max(Economy().AllBusinesses(), {}, incomeOf)->BusinessId(), now);
}

void Diary::NoteFirstReset(Moment now) {
    const std::size_t unbuilt = Economy().NotBuiltBusinesses().size();
    if (!Economy().GetAngel().HasClaimed()) {
        _firstRunIncome = Income();
        _firstRunUnbuilt = unbuilt;
        return;
    }
    NoteFirst(firstReset, true, now);
    NoteFirst(groundRegained, Income() >= _firstRunIncome && unbuilt <= _firstRunUnbuilt, now);
}

void Diary::NoteWhatIsLeft(Moment now) {
    const auto isFinished = [](const auto& track) { return track.second->IsFinished(); };
    NoteFirst(milestonesRanOut, std::ranges::any_of(Economy().BreakpointDictionary(), isFinished), now);
    NoteFirst(upgradesRanOut, Economy().CashUpgradeables().empty() || Economy().AngelUpgradeables().empty(), now);
    NoteFirst(tasksRanOut, CurrentTaskId() == 0, now);
    if (!tasksRanOut) taskBegun.emplace(CurrentTaskId(), now);
}

void Diary::EndVisit(Moment now) {
    const auto isGilded = [](const auto& record) { return record->GildLevel() > 0; };
    visits.push_back({
        .end = now,
        .purchases = std::exchange(_purchasesInVisit, 0),
        .lifetimeCash = Progress().HistoryObtainedCash().RevertToDouble(),
        .officers = Progress().LastClaimedAngelAmount().RevertToDouble(),
        .resets = Progress().ClaimTimes(),
        .fewestPrisoners = Economy().TheLeastCustomerBusiness()->CustomerCount(),
        .diamonds = Player().Coins(),
        .gildedBusinesses =
            static_cast<int>(std::ranges::count_if(Progress().SpecificBusinessGildDataList(), isGilded)),
        .taskId = CurrentTaskId(),
    });
}

}  // namespace Pacing

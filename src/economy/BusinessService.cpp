/*
 * Assembles the economy in stages and then acts as the switchboard between its models. Initialize
 * creates the long-lived models and subscribes to their events, Refresh rebuilds the replaceable
 * ones from saved records and tables, and Resume sets production going. After that, events from
 * businesses, timed bonuses, shop and gilding come back here and are turned into milestone checks,
 * bubbles, tracking events or bonus flushes. A flush tells businesses that a kind of factor has
 * changed. Flushes are held off during Refresh and made up for in one round at its end.
 */
#include "economy/BusinessService.h"

#include "ads/AdsMediationService.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/Achievement.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/Progress.h"
#include "economy/bonuses/TimedBonuses.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/notices/EventBus.h"
#include "economy/offers/FreeBonusCreator.h"
#include "economy/offers/InstantCashCreator.h"
#include "economy/offers/QuestionCreator.h"
#include "economy/offers/TimedBonusCreator.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/rewards/CashExpress.h"
#include "economy/rewards/DailyCheckIn.h"
#include "economy/shop/Shop.h"
#include "foundation/numbers/CalculateUtil.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/DataManager.h"
#include "platform/Log.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootOffsetService.h"

// The service's upgrades and managers are in upgrades/Offers.cpp, its offline earnings in offline/OfflineEarnings.cpp.

namespace Velmora {
namespace {

/// Up to this version every business ran by itself, and those who update from it keep that.
constexpr std::string_view LastVersionWithoutManagers = "1.2.1";

// Both conditions must hold: an update from 1.2.1 or older counts, while a fresh install or an
// update from 1.3.0 does not.
bool UpdatedFromVersionWithoutManagers() {
    const GameManager::AppInfo& launch = GameManager::Instance().AppLaunchInfo();
    return launch.IsUpgradeInstallationUser &&
           CalculateUtil::CompareVersionName(launch.LastAppVersion, LastVersionWithoutManagers) <= 0;
}

const VoskClient::VoskBonusConfig& RemoteBonusConfig() {
    return VoskClient::VoskConfigCache::Instance().RemoteConfig().bonus_config;
}

bool AreBubblesEnabled() {
    return RemoteBonusConfig().bubble.enable;
}

template <class T>
std::shared_ptr<T> Find(const BusinessService::ById<T>& models, int id) {
    const auto found = models.find(id);
    return found == models.end() ? nullptr : found->second;
}

}  // namespace

// Constructor and destructor are defined here because the header merely forward-declares the
// models, and a unique_ptr needs the complete type to delete what it owns.
BusinessService::BusinessService() = default;

BusinessService::~BusinessService() = default;

// Setting up

void BusinessService::Initialize() {
    CurrencyOffsetService::Instance().Initialize();
    LootOffsetService::Instance().Initialize();
    MultiBuyService::Instance().Initialize();
    InitializeTimedBonus();
    InitializeBonusCreator();
    GoalService::Instance().Initialize();
    AdsMediationService::Instance().Initialize();

    Player().OnContentChanged.Subscribe(*this, [this] { RefreshTimedBonuses(); });
    Player().OnAngelChanged.Subscribe(*this, [this](const BigNumber&) { FlushAllRevenue(); });
    _firstTimeResumeBusiness = true;
    GameManager::Instance().onApplicationPause.Subscribe(*this, [this](bool paused) { OnPause(paused); });
    GameManager::Instance().onRestart.Subscribe(*this, [this] { OnRestart(); });

    InitializeAngel();
    InitializeShop();
    InitializeGild();
    // Created after the angel, shop and gild models because IsInitialized tests this pointer. It
    // therefore turns true when those three exist, though the businesses are still to be built by
    // Refresh.
    _cashExpress = std::make_unique<CashExpress>();

    // Must come before Resume, which returns at once while the list of businesses is empty.
    Refresh();
    _achievement = std::make_unique<Achievement>();
    _achievement->Refresh();
    Resume();
    EventBus::Instance().Fix();
}

void BusinessService::InitializeTimedBonus() {
    const List<BaseTimedBonus> bonuses{std::make_shared<DoubleCash>(), std::make_shared<SpeedUp>(),
                                       std::make_shared<RocketCash>(), std::make_shared<Discount>()};
    for (const auto& bonus : bonuses) {
        // The enum value is the slot, so a type outside the array's four slots throws here.
        _bonuses.at(static_cast<std::size_t>(bonus->GetTimedBonusType())) = bonus;
        bonus->OnStateUpdate.Subscribe(*this,
                                       [this](BaseTimedBonus& changed, bool) { OnTimedBonusStateUpdate(changed); });
    }
    BonusTable::NoteChange();
    // At start-up there are no businesses yet, so flushes set off here reach nobody; the round at
    // the end of Refresh covers them.
    RefreshTimedBonuses();
}

void BusinessService::InitializeBonusCreator() {
    const auto add = [this](const std::shared_ptr<BaseCreator>& creator) {
        // Registered before it starts, so that a look-up by type already finds it.
        _creators[creator->GetCreatorType()] = creator;
        creator->Start();
    };
    const VoskClient::VoskBonusConfig& remote = RemoteBonusConfig();
    if (remote.IsCreatorEnable(CreatorType::Question)) add(std::make_shared<QuestionCreator>());
    if (remote.IsCreatorEnable(CreatorType::InstantCash)) add(std::make_shared<InstantCashCreator>());
    if (remote.IsCreatorEnable(CreatorType::Discount)) add(std::make_shared<DiscountCreator>());
    // Unlike the three above, this creator does not depend on the remote configuration.
    add(std::make_shared<FreeBonusCreator>());
}

void BusinessService::InitializeAngel() {
    _angel = std::make_unique<Angel>();
    // Goals hear of every claim, but the player's data is reset just for a claim made through a
    // reset.
    _angel->OnClaimed.Subscribe(*this, [](bool isResetToClaim) {
        GoalService::Instance().OnClaimed();
        if (isResetToClaim) Player().ResetOnAscension();
    });
    _angel->OnEscaped.Subscribe(*this, [this] { FlushAllRevenue(); });
}

void BusinessService::InitializeShop() {
    _shop = std::make_unique<Shop>();
    _shop->OnPropBonusUpdate.Subscribe(*this, [this](Shop&) { FlushAllRevenue(); });
}

void BusinessService::InitializeGild() {
    _gild = std::make_unique<Gild>();
    // Gilding one business changes the revenue of that business alone, so the others are not
    // disturbed. The two events below concern all of them.
    _gild->OnSpecificBusinessGildUpgrade.Subscribe(
        *this, [this](BusinessGild& gild) { FlushBonus(gild.BusinessId(), BonusType::RevenueProfit); });
    _gild->OnGildAllBusinesses.Subscribe(*this, [this] { FlushAllRevenue(); });
    _gild->OnAllBusinessesGildUpgrade.Subscribe(*this, [this] { FlushAllRevenue(); });
}

void BusinessService::InitializeCheckIn() {
    _dailyCheckIn = std::make_unique<DailyCheckIn>();
}

void BusinessService::Resume() {
    // Calling front on an empty vector is undefined, so this check has to come first.
    if (_allBusinesses.empty()) return;
    Business& first = *_allBusinesses.front();
    if (first.IsBuilt()) return ResumeBusiness();

    // Bought rather than given, because a gifted customer would not raise the price of the next.
    Player().AddCurrency(Currency::Cash, first.FundamentalCost(), "unknown");
    // Follows the payment above, so that the cash for the cost is there when the business is
    // built. ResumeBusiness is not called on this path.
    first.Build(true);
}

void BusinessService::ResetOnAscension() {
    // Dropped so that GetAwayReward no longer offers a payment from before the reset.
    _awayReward.reset();
    // Keeps the order used at start-up: models first, then achievements, then production, since
    // Resume works on the first of the new businesses.
    Refresh();
    _achievement->Refresh();
    if (BaseCreator* instantCash = FindCreatorByType(CreatorType::InstantCash)) instantCash->Refresh();
    Resume();
}

void BusinessService::OnRestart() {
    RefreshTimedBonuses();
    // As at start-up, no cycle is on the clock, not even those that were started by hand.
    _firstTimeResumeBusiness = true;
    ResumeBusiness();

    for (const auto& [type, creator] : _creators) creator->Start();
    // Every bubble is cleared first; the next loop then activates those whose business qualifies.
    for (const auto& [id, bubble] : _bubbleDictionary) bubble->Reset();
    for (const auto& business : _allBusinesses) ActivateBubble(*business);
    // Null until InitializeCheckIn has run.
    if (_dailyCheckIn) _dailyCheckIn->Refresh();
    if (DailyGoalStrategy* dailyGoal = GoalService::Instance().DailyGoal()) dailyGoal->RefreshActiveGoalSubItems(false);
}

// Rebuilding from the save

void BusinessService::Refresh() {
    // Rebuilding can add many bonuses one by one, and each would otherwise notify businesses while
    // the tables are still half filled. EndBlockedFlushes makes up for them with one round for
    // each kind.
    _blockFlushBonus = true;
    // Comes first because the bubbles are built by walking the new list of businesses.
    RefreshBusinesses();
    if (AreBubblesEnabled()) RefreshBubbles();
    RefreshBreakpoints();
    RefreshUpgradeables();
    RefreshManagers();
    EndBlockedFlushes();
}

void BusinessService::RefreshTimedBonuses() {
    for (const auto& bonus : _bonuses) {
        // A slot that no bonus has filled is null.
        if (bonus) bonus->RefreshStatus();
    }
}

void BusinessService::RefreshBusinesses() {
    // Views may share the old businesses and keep them alive after the lists are cleared, so each
    // is reset before it is let go.
    for (const auto& business : _allBusinesses) business->Reset();
    _allBusinesses.clear();
    _notBuiltBusinesses.clear();
    _galleryBusinessDictionary.clear();
    // The search below starts from the current holder. A stale one with 5 customers would win over
    // new businesses with 10 or more.
    _leastCustomerBusiness.reset();

    for (const BusinessConfig& config : DataManager::Instance().BusinessConfigs()) AddBusiness(config);
    RefreshLeastCustomerBusiness();
}

void BusinessService::AddBusiness(const BusinessConfig& config) {
    const auto record = RecordOfBusiness(Progress().BusinessData, config.Id);
    // Changes the saved record before the business is made from it, so the model starts out
    // automatic.
    if (record->IsBuilt() && UpdatedFromVersionWithoutManagers()) record->SetHasAutoCollect(true);

    const auto business = std::make_shared<Business>(config, record);
    business->OnCustomersAdded.Subscribe(*this, [this](Business& grown, int) { OnCustomersAdded(grown); });
    business->OnBusinessBuilt.Subscribe(*this, [this](Business& built) { OnBusinessBuilt(built); });
    business->OnAutoCollectUnlocked.Subscribe(*this, [this](Business& automated) { OnAutoCollectUnlocked(automated); });

    _allBusinesses.push_back(business);
    _galleryBusinessDictionary[config.Id] = business;
    if (!business->IsBuilt()) _notBuiltBusinesses.push_back(business);
}

void BusinessService::RefreshBubbles() {
    for (const auto& [id, bubble] : _bubbleDictionary) bubble->Reset();
    _bubbleDictionary.clear();

    const BusinessBubbleConfig& config = DataManager::Instance().GetBusinessBubbleConfig();
    for (const auto& business : _allBusinesses) {
        const int id = business->BusinessId();
        // Stored before ActivateBubble runs, because that looks the bubble up by id.
        _bubbleDictionary[id] = std::make_shared<BusinessBubble>(config, RecordOfBusiness(Progress().BubbleData, id));
        ActivateBubble(*business);
    }
}

void BusinessService::RefreshBreakpoints() {
    // The new tracks report their bonuses afresh, so the amounts from the previous build have to
    // go first.
    TableOf(BonusSource::FromMilestone).Clear();
    _breakpointDictionary.clear();

    for (const auto& [id, configs] : DataManager::Instance().MilestoneDic()) {
        const auto track = std::make_shared<Breakpoint>(id, configs);
        track->OnProfitBonus.Subscribe(*this, [this](Breakpoint&, const BreakpointConfig& milestone) {
            // The bonus goes to the business named by the milestone, which need not be the one
            // whose customers were counted.
            ProfitBonus(milestone.InfluenceBusinessId, milestone.Bonus.BonusType, milestone.Bonus.BonusAmount,
                        BonusSource::FromMilestone);
        });
        // Runs after the subscription, so that a bonus raised during initialisation still reaches
        // the table.
        track->InitBreakpoints();
        _breakpointDictionary[id] = track;
    }
}

// The first unbuilt business in table order wins outright. Otherwise the search starts from the
// current holder and moves to a business with strictly fewer customers, so a tie keeps the holder.
// If the holder has grown from 5 to 10 and the others have 8 and 20, the one with 8 takes over.
void BusinessService::RefreshLeastCustomerBusiness() {
    for (const auto& business : _allBusinesses) {
        if (!business->IsBuilt()) {
            _leastCustomerBusiness = business;
            break;
        }
        if (!_leastCustomerBusiness || business->CustomerCount() < _leastCustomerBusiness->CustomerCount()) {
            _leastCustomerBusiness = business;
        }
    }
    // Still null just when there are no businesses at all.
    if (!_leastCustomerBusiness) return;

    auto& bestSoFar = Progress().NumOfAllBusinessesCustomerCount;
    // A high-water mark that never falls here: with 25 saved and a least count of 0 after a reset,
    // it stays 25.
    if (bestSoFar() < _leastCustomerBusiness->CustomerCount()) bestSoFar = _leastCustomerBusiness->CustomerCount();

    auto& isCashExpressUnlocked = Player().FeatureSwitcher.IsCashExpressUnlocked;
    // The mark turns positive once the least business has had a customer. The saved switch keeps
    // the unlock and its tracking event from being repeated.
    if (bestSoFar() > 0 && !isCashExpressUnlocked()) {
        isCashExpressUnlocked = true;
        EventBus::Instance().UnlockCashExpress();
        KorbEventTrackHelper::Get("get_cash_express_free").Send();
    }
}

// What the businesses and the bonuses report

void BusinessService::OnCustomersAdded(Business& business) {
    if (const auto track = FindBreakpointById(business.BusinessId())) track->OnCustomerChanged();
    // Growth elsewhere cannot move the minimum: with counts of 10 and 40, a rise from 40 to 50
    // leaves it at 10.
    if (!IsLeastCustomerBusiness(business)) return;

    RefreshLeastCustomerBusiness();
    // Told after the refresh, so that the track for all businesses sees the new least business.
    if (const auto track = FindBreakpointById(BreakpointIdOfAllBusiness)) track->OnCustomerChanged();
}

void BusinessService::OnBusinessBuilt(Business& business) {
    const int id = business.BusinessId();
    std::erase_if(_notBuiltBusinesses, [id](const auto& unbuilt) { return unbuilt->BusinessId() == id; });
    EventBus::Instance().OnBusinessUnlocked(id);
    ActivateBubble(business);
    // An unbuilt least business has just stopped being unbuilt, so the next one in line is looked
    // for.
    if (IsLeastCustomerBusiness(business)) RefreshLeastCustomerBusiness();

    const int highestBefore = Progress().HighestUnlockedBusinessId();
    // Building again after a reset reports nothing until a higher id than before is reached.
    if (highestBefore >= id) return;
    Progress().HighestUnlockedBusinessId = id;
    // Skipped ids are reported too: going from 2 to 5 sends 3, 4 and 5. A negative saved value
    // counts as 0, so the reports start at 1.
    for (int reached = std::max(highestBefore, 0) + 1; reached <= id; ++reached) {
        KorbEventTrackHelper::Get("first_unlock_business").BusinessId(reached).Send();
    }
}

void BusinessService::OnAutoCollectUnlocked(Business& business) {
    ActivateBubble(business);
    BaseCreator* instantCash = FindCreatorByType(CreatorType::InstantCash);
    // A creator that is busy is left alone; an idle one is refreshed because the set of automatic
    // businesses has changed.
    if (instantCash && instantCash->IsIdle()) instantCash->Refresh();
}

// Picks the kind of factor that the bonus acts on and flushes it for all businesses. The flag that
// comes with the event is ignored, so a flush follows either value.
void BusinessService::OnTimedBonusStateUpdate(const BaseTimedBonus& bonus) {
    switch (bonus.GetTimedBonusType()) {
        case TimedBonusType::DoubleCash:
        case TimedBonusType::RocketCash:
            return FlushAllRevenue();
        case TimedBonusType::SpeedUp:
            return FlushBonus(AllBusinessesId, BonusType::SpeedProfit);
        case TimedBonusType::Discount:
            return FlushBonus(AllBusinessesId, BonusType::CostProfit);
    }
}

// Does nothing if there is no bubble or the business does not qualify, so callers may use it after
// any change that could make it qualify.
void BusinessService::ActivateBubble(const Business& business) {
    const auto bubble = FindBusinessBubbleById(business.BusinessId());
    if (bubble && CanAppearBubble(business)) bubble->ActiveBubble();
}

bool BusinessService::IsLeastCustomerBusiness(const Business& business) const {
    // Needs a least business, which exists once RefreshLeastCustomerBusiness has run over a list
    // that is not empty.
    return _leastCustomerBusiness->BusinessId() == business.BusinessId();
}

// Look-ups and sums

std::shared_ptr<Business> BusinessService::FindBusinessById(int id) const {
    return Find(_galleryBusinessDictionary, id);
}

std::shared_ptr<BusinessBubble> BusinessService::FindBusinessBubbleById(int id) const {
    return Find(_bubbleDictionary, id);
}

std::shared_ptr<Breakpoint> BusinessService::FindBreakpointById(int id) const {
    return Find(_breakpointDictionary, id);
}

BaseTimedBonus* BusinessService::GetTimedBonusByType(TimedBonusType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A type outside the array gives null rather than an out-of-range read.
    return index < _bonuses.size() ? _bonuses[index].get() : nullptr;
}

BigNumber BusinessService::GetDisplayPerSecondRevenue() const {
    BigNumber sum;
    for (const auto& business : _allBusinesses) sum.Add(business->PerSecRevenueInProducing());
    return sum;
}

BigNumber BusinessService::GetLogicPerSecondRevenue() const {
    BigNumber sum;
    for (const auto& business : _allBusinesses) {
        // With 100 a second from automatic businesses and 40 from one run by hand, this sum is 100
        // and the display sum 140.
        if (business->HasAutoCollect()) sum.Add(business->PerSecRevenueInProducing());
    }
    return sum;
}

bool BusinessService::HasAutoCollectBusiness() const {
    return std::ranges::any_of(_allBusinesses,
                               [](const auto& business) { return business->IsBuilt() && business->HasAutoCollect(); });
}

bool BusinessService::CanAppearBubble(const Business& business) const {
    return AreBubblesEnabled() && business.IsBuilt() && business.HasAutoCollect();
}

// Permanent bonuses

void BusinessService::ProfitBonus(int businessId, BonusType type, double amount, BonusSource source) {
    // Stored before the flush, so that businesses asking for the factor in response get the new
    // one.
    TableOf(source).Add(businessId, type, amount);
    FlushBonus(businessId, type);
}

double BusinessService::GetBusinessBonusProfit(int businessId, BonusType type, BonusSource source) const {
    if (businessId == AllBusinessesId) {
        Platform::Log::Error("Only Support Specific BusinessId!!!Not {}.", businessId);
        // A neutral factor, so a caller that multiplies by it changes nothing.
        return 1;
    }
    return GetBonusInfoBySource(source).Factor(businessId, type);
}

const BonusTable& BusinessService::GetBonusInfoBySource(BonusSource source) const {
    return _bonusTables.at(static_cast<std::size_t>(source));
}

BonusTable& BusinessService::TableOf(BonusSource source) {
    return _bonusTables.at(static_cast<std::size_t>(source));
}

void BusinessService::FlushBonus(int businessId, BonusType type) {
    // Blocked flushes are dropped, not queued, which is why EndBlockedFlushes has to cover all
    // kinds.
    if (_blockFlushBonus) return;
    for (const auto& business : _allBusinesses) {
        if (businessId == AllBusinessesId || businessId == business->BusinessId()) business->OnBonusChanged(type);
    }
}

void BusinessService::FlushAllRevenue() {
    FlushBonus(AllBusinessesId, BonusType::RevenueProfit);
}

void BusinessService::EndBlockedFlushes() {
    // Cleared first, because FlushBonus returns at once while the flag is set.
    _blockFlushBonus = false;
    for (const BonusType type : {BonusType::RevenueProfit, BonusType::SpeedProfit, BonusType::CostProfit}) {
        FlushBonus(AllBusinessesId, type);
    }
}

}  // namespace Velmora

/*
 * Collects changes to a player's data and applies them only when a save is built. The setters
 * queue their edits through And and return the object for chaining. Build runs the queue in order
 * on a fresh UserData, so a later edit wins over an earlier one, and one description can be built
 * several times. WriteTo puts the result on disk, while InstallWithoutBoot hands it straight to
 * the GameManager.
 */
#include "support/game/SaveWith.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/fields/Json.h"
#include "foundation/save/ActionException.h"
#include "foundation/save/LocalStoreService.h"
#include "foundation/startup/GameManager.h"
#include "foundation/time/TimerService.h"

namespace Testing {
namespace {

using namespace Velmora;

/// No guide has a higher id.
constexpr int LastGuideId = 200;

BusinessData& AddBusiness(UserData& player, int id, int customers) {
    UserVariedData& content = player.PermanentUserData;
    // The list holds the record by shared pointer, so the returned reference stays good when more
    // businesses are added. There is no search for an existing record: a second call with the same
    // id adds a second one.
    BusinessData& business = *content.BusinessData.Edit().emplace_back(std::make_shared<BusinessData>());
    business.BusinessID = id;
    business.SetIsBuilt(true);
    business.SetCustomerCount(customers);
    // This only ever rises: adding business 3 and then business 1 leaves it at 3.
    content.HighestUnlockedBusinessId = std::max(id, content.HighestUnlockedBusinessId());
    return business;
}

}  // namespace

SaveWith::SaveWith() {
    // Being first in the queue, this holds for every save unless a later edit sets the flag again.
    And([](UserData& player) { player.PermanentUserData.IsFirstStart = false; });
}

SaveWith& SaveWith::Cash(double number, int units) {
    // Captured by value, as here and in the other setters, because the edit runs in Build, when
    // the arguments are long gone.
    return And([=](UserData& player) { player.PermanentUserData.Cash = BigNumber(number, units); });
}

SaveWith& SaveWith::LifetimeCash(double number, int units) {
    return And([=](UserData& player) { player.PermanentUserData.HistoryObtainedCash = BigNumber(number, units); });
}

SaveWith& SaveWith::Officers(double number, int units) {
    return And([=](UserData& player) { player.PermanentUserData.AlreadyGotAngelAmount = BigNumber(number, units); });
}

SaveWith& SaveWith::ClaimTimes(int times) {
    return And([=](UserData& player) { player.PermanentUserData.ClaimTimes = times; });
}

SaveWith& SaveWith::Diamonds(int count) {
    return And([=](UserData& player) { player.Coins = count; });
}

SaveWith& SaveWith::GoldTickets(int count) {
    return And([=](UserData& player) { player.PermanentUserData.GoldTickets = count; });
}

SaveWith& SaveWith::CashExpress(int count) {
    return And([=](UserData& player) { player.CashExpressTimes = count; });
}

SaveWith& SaveWith::Business(int id, int customers) {
    return And([=](UserData& player) { AddBusiness(player, id, customers); });
}

SaveWith& SaveWith::AutoBusiness(int id, int customers) {
    return And([=](UserData& player) { AddBusiness(player, id, customers).SetHasAutoCollect(true); });
}

SaveWith& SaveWith::Gilded(int businessId) {
    // This adds the gild record alone. The business itself has to come from Business or
    // AutoBusiness.
    return And([=](UserData& player) {
        auto& records = player.PermanentUserData.SpecificBusinessGildDataList.Edit();
        GildData& gild = *records.emplace_back(std::make_shared<GildData>());
        gild.BusinessID = businessId;
        gild.GildLevel = 1;
    });
}

SaveWith& SaveWith::FeaturesUnlocked() {
    return And([](UserData& player) {
        FeatureSwitcher& features = player.FeatureSwitcher;
        // The flags are listed by hand, so a new feature stays locked in these saves until it is
        // added here. The list takes pointers of one type only.
        for (auto* flag : {&features.IsFreeBonusUnlocked, &features.IsInstantCashUnlocked, &features.IsDiscountUnlocked,
                           &features.IsRocketCashUnlocked, &features.IsQuestionUnlocked, &features.IsClaimAngelUnlocked,
                           &features.IsUpgradeUnlocked, &features.IsDoubleCashUnlocked, &features.IsGildUnlocked,
                           &features.IsLeaderboardUnlocked, &features.IsCashExpressUnlocked}) {
            *flag = true;
        }
    });
}

SaveWith& SaveWith::TutorialsDone() {
    return And([](UserData& player) {
        UiDisplayer& shown = player.PermanentUserData.UiDisplayer;
        shown.HasShowedGameBeginStory = true;
        // Both ends are included, so ids 0 to 200 are marked as finished, whether or not a guide
        // has that id.
        for (int id = 0; id <= LastGuideId; ++id) shown.GuideDisplayerData.AddFinishedGuidStepId(id);
    });
}

SaveWith& SaveWith::And(Edit edit) {
    _edits.push_back(std::move(edit));
    return *this;
}

std::unique_ptr<UserData> SaveWith::Build() const {
    auto player = std::make_unique<UserData>();
    for (const Edit& edit : _edits) edit(*player);
    return player;
}

void SaveWith::WriteTo(const std::string& dataFolder) const {
    // An empty optional in the callback means success. An error becomes an exception, so that a
    // test does not go on without the save it described.
    LocalStoreService(dataFolder).Save(Engine::ToJson(*Build()), [](const std::optional<ActionException>& error) {
        if (error) throw std::runtime_error("the save could not be written: " + error->Message);
    });
}

UserData& SaveWith::InstallWithoutBoot() const {
    GameManager& game = GameManager::Instance();
    // Switched off before it is given any data, so that it does not act on the state by itself.
    game.SetEnabled(false);
    game.SetUserData(Build());
    TimerService::Instance();  // As in the game, the clock is the first to hear of a pause.
    // This is the manager's own state: what the test changes through it is what game code sees,
    // and later edits to this SaveWith do not reach it.
    return game.GetUserData();
}

}  // namespace Testing

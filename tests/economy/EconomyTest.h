#pragma once

#include <map>
#include <string>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/business/Business.h"
#include "support/game/GameCodeTest.h"
#include "support/game/SaveWith.h"

namespace Velmora {

using namespace std::chrono_literals;
using Testing::SaveWith;

/// Matches an amount to nine significant digits.
MATCHER_P(Is, expected, "") {
    *result_listener << "which is " << arg.RevertToDouble();
    return std::abs(arg.RevertToDouble() - expected) <= 1e-9 * expected;
}

/// The economy without screens, on three businesses:
///
///     id   price   growth   revenue   cycle
///      1     100       7%        10    10 s
///      2   1,000      10%         1   0.5 s
///      3   5,000      15%     1,000   100 s
///
/// Every other table is empty until the test gives it rows, which it does before Boot.
class EconomyTest : public Testing::GameCodeTest {
protected:
    EconomyTest();

    /// `name` is the table's file name, or "breakpoint/1".
    void Rows(const std::string& name, const std::string& rows);
    void Boot(const SaveWith& save = SaveWith());
    /// Quits, and after `span` starts again from the text of the save.
    void Relaunch(TimeSpan span = {});

    /// Lets time pass in a few frames a second.
    void Play(TimeSpan span);
    /// Lets time pass in one frame.
    void Jump(TimeSpan span);
    /// In the background. The first frame after the return has yet to come.
    void Away(TimeSpan span);
    /// An absence that ends in a restart.
    void AwayUntilRestart(TimeSpan span);

    static BusinessService& Economy() { return BusinessService::Instance(); }
    static Business& Biz(int id) { return *Economy().FindBusinessById(id); }
    static BaseTimedBonus& Bonus(TimedBonusType type) { return *Economy().GetTimedBonusByType(type); }
    static BigNumber Cash() { return Progress().Cash(); }
    static void Give(int businessId, int customers) { Biz(businessId).AddCustomers(customers, BigNumber(), false); }

    /// Turns on every offer, and the bubbles.
    static constexpr const char* EverythingOn = R"({"bonus_config": {
        "instant_cash": {"enable": true}, "discount": {"enable": true}, "free_bonus": {"enable": true},
        "question": {"enable": true}, "bubble": {"enable": true}}})";
    std::string remoteConfig = "{}";

private:
    void StartEconomy();

    std::map<std::string, std::string> _tables;
};

}  // namespace Velmora

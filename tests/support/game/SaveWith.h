#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/UserData.h"

namespace Testing {

/// Describes the save that a test starts from: `SaveWith().Cash(1000).Business(1, 25).TutorialsDone()`. It is a
/// returning player's, so start-up adds no starting cash.
class SaveWith {
public:
    using Edit = std::function<void(Velmora::UserData&)>;

    SaveWith();

    SaveWith& Cash(double number, int units = 0);
    /// All the cash ever earned, on which prestige and gild depend.
    SaveWith& LifetimeCash(double number, int units = 0);
    SaveWith& Officers(double number, int units = 0);
    /// How often the player has bribed: until the first time, the officers bring no bonus.
    SaveWith& ClaimTimes(int times);
    SaveWith& Diamonds(int count);
    SaveWith& GoldTickets(int count);
    SaveWith& CashExpress(int count);
    /// Built, idle and with that many customers.
    SaveWith& Business(int id, int customers = 1);
    /// Built and collecting by itself. The manager is not on the list of those hired.
    SaveWith& AutoBusiness(int id, int customers = 1);
    SaveWith& Gilded(int businessId);
    SaveWith& FeaturesUnlocked();
    /// The opening story and every guide.
    SaveWith& TutorialsDone();
    /// For anything else.
    SaveWith& And(Edit edit);

    std::unique_ptr<Velmora::UserData> Build() const;
    /// Writes the save file, or throws. It needs the Settings service, for the key.
    void WriteTo(const std::string& dataFolder) const;
    /// For a test that does not boot the game: gives the state to a GameManager that neither starts up nor saves, so
    /// that `Player()` and the game clock work. The test raises the manager's events itself.
    Velmora::UserData& InstallWithoutBoot() const;

private:
    std::vector<Edit> _edits;
};

}  // namespace Testing

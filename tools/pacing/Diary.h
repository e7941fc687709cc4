#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "pacing/SensiblePlayer.h"

namespace Pacing {

using Seconds = std::chrono::seconds;

/// A time since the game was first started.
struct Moment {
    Seconds elapsed{};
    /// Without the absences.
    Seconds played{};
};

/// When things happened in one game.
class Diary {
public:
    /// Empty for what never happened.
    using When = std::optional<Moment>;

    /// How things stood at the end of a visit.
    struct Visit {
        Moment end;
        int purchases = 0;
        double lifetimeCash = 0;
        double officers = 0;
        int resets = 0;
        int fewestPrisoners = 0;
        int diamonds = 0;
        int gildedBusinesses = 0;
        int taskId = 0;
    };

    /// Looks at the economy after each second of play.
    void Note(Moment now, const SensiblePlayer::Turn& turn);
    void EndVisit(Moment now);
    int PurchasesInVisit() const { return _purchasesInVisit; }

    // By business id.
    std::map<int, Moment> opened;
    std::map<int, Moment> firstBestBuy;
    std::map<int, Moment> firstTopEarner;
    /// By task id.
    std::map<int, Moment> taskBegun;

    When firstManager;
    When firstReset;
    /// The second run has as many businesses and as much income as the first had at its end.
    When groundRegained;
    When gildUnlocked;
    When escaped;
    /// The first time that either list of upgrades was empty.
    When upgradesRanOut;
    /// The first time that any track was finished.
    When milestonesRanOut;
    When tasksRanOut;
    /// The longest stretch of the first visit with nothing worth buying.
    Seconds longestEarlyWait{};
    std::vector<Visit> visits;

private:
    void NotePurchase(Moment now, const SensiblePlayer::Turn& turn);
    void NoteBusinesses(Moment now);
    void NoteFirstReset(Moment now);
    void NoteWhatIsLeft(Moment now);

    Seconds _lastChanceToBuy{};
    int _purchasesInVisit = 0;
    double _firstRunIncome = 0;
    std::size_t _firstRunUnbuilt = 0;
};

}  // namespace Pacing

#pragma once

#include <chrono>

namespace Pacing {

/// Plays as an attentive person would who watches no video and spends no diamonds: follows the main tasks, pops the
/// bubbles, gets every other question right, buys what pays for itself soonest, and resets when that doubles the
/// officers.
class SensiblePlayer {
public:
    struct Plans {
        std::chrono::duration<double> visitLeft{};
        std::chrono::duration<double> absenceAfter{};
        /// Nothing was bought in this visit so far.
        bool isEmptyHanded = false;

        /// In seconds.
        double UntilNextVisit() const { return (visitLeft + absenceAfter).count(); }
    };

    /// What came of one second.
    struct Turn {
        bool hasBought = false;
        /// Something affordable would have paid for itself by the next visit, but the player saves for better.
        bool isSavingByChoice = false;
        /// The business whose building or prisoners were bought as the best deal of all; 0 if none's were.
        int bestBuy = 0;
    };

    /// One second of play, which has room for one tap on an idle business and one purchase.
    Turn Play(const Plans& plans);

private:
    void AnswerQuestion();

    bool _knowsTheAnswer = true;
};

}  // namespace Pacing

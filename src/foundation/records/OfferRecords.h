#pragma once

#include "foundation/save/GsonObject.h"

// What is saved of the timed bonuses, the offers and the check-in calendar.

namespace Velmora {

enum class TimedBonusType { DoubleCash = 0, SpeedUp = 1, RocketCash = 2, Discount = 3 };
enum class CreatorType { InstantCash = 0, RocketCash = 1, Discount = 2, Question = 3, FreeBonus = 4 };

/// The schedule of one kind of offer.
struct CreatorData : GsonObject {
    /// When the offer was last taken, skipped or left to expire.
    Property<DateTime> LastObtainTime;
    /// How often it was taken on that day.
    Property<int> ObtainTimesOfDay;

    void Describe(Engine::Fields& fields);
};

/// The schedule of the quiz, and its place in the question table.
struct QuestionData : CreatorData {
    Property<int> QuestionIndex;
    Property<bool> HasPreviewedTheQuestion;

    void Describe(Engine::Fields& fields);
};

/// The current check-in week.
struct CheckInData : GsonObject {
    /// The days, 1 to 7, that are claimed.
    Property<std::vector<int>> CheckInDays;
    Property<DateTime> FirstCheckInTime;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora

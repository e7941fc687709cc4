/*
 * Keeps a running total of foreground milliseconds in the preferences and adds the span still open
 * whenever minutes are asked for. Load has to come before the first EndSpan, which writes the
 * total back and would otherwise replace the stored one with this run's time alone.
 */
#include "foundation/startup/PlayTime.h"

#include "foundation/numbers/Rounding.h"
#include "foundation/save/PlayerPrefsHelper.h"

namespace Velmora {
namespace {

constexpr std::string_view PlayTimeKey = "game_play_time";
constexpr std::string_view ReportedKey = "last_upload_play_time";
constexpr int MinutesBetweenReports = 3;
constexpr double MillisecondsPerMinute = 60'000;

}  // namespace

void PlayTime::Load() {
    _gamePlayTimeInMilliseconds = PlayerPrefsHelper::GetValue(PlayTimeKey, std::int64_t{0});
    _uploadPlayTime = PlayerPrefsHelper::GetValue(ReportedKey, std::int64_t{0});
}

void PlayTime::EndSpan(DateTime now) {
    const auto before = static_cast<double>(_gamePlayTimeInMilliseconds);
    _gamePlayTimeInMilliseconds = RoundToInt<std::int64_t>(before + SpanInMilliseconds(now));
    _lastActiveTime.reset();
    PlayerPrefsHelper::SetValue(PlayTimeKey, _gamePlayTimeInMilliseconds);
}

std::int64_t PlayTime::Minutes(DateTime now) const {
    const double milliseconds = static_cast<double>(_gamePlayTimeInMilliseconds) + SpanInMilliseconds(now);
    return RoundToInt<std::int64_t>(milliseconds / MillisecondsPerMinute);
}

bool PlayTime::TakeReport(DateTime now) {
    const std::int64_t minutes = Minutes(now);
    // At minute 6 with 3 reported, this stores 6 and returns true; asked again within minute 6, it
    // returns false. A multiple that passes without a call is skipped.
    if (minutes <= 0 || minutes % MinutesBetweenReports != 0 || minutes == _uploadPlayTime) return false;
    _uploadPlayTime = minutes;
    PlayerPrefsHelper::SetValue(ReportedKey, minutes);
    return true;
}

// Gives 0 without an open span or when the clock stands before its start, so the total never
// shrinks.
double PlayTime::SpanInMilliseconds(DateTime now) const {
    return _lastActiveTime && now > *_lastActiveTime ? TimeUtils::TotalMilliseconds(now - *_lastActiveTime) : 0;
}

}  // namespace Velmora

#pragma once

#include <cstdint>
#include <optional>

#include "foundation/time/TimeUtils.h"

namespace Velmora {

/// Counts the time spent in the foreground, across runs, and says when it is to be reported.
class PlayTime {
public:
    /// Restores both counts from the preferences.
    void Load();
    void BeginSpan(DateTime now) { _lastActiveTime = now; }
    /// Adds the span to the stored count. Until the next one begins, no time counts.
    void EndSpan(DateTime now);

    /// To the nearest minute, halves to the even one.
    std::int64_t Minutes(DateTime now) const;
    /// The minutes of the last report.
    std::int64_t ReportedMinutes() const { return _uploadPlayTime; }
    /// True once for each multiple of three minutes, which then counts as reported.
    bool TakeReport(DateTime now);

private:
    double SpanInMilliseconds(DateTime now) const;

    std::optional<DateTime> _lastActiveTime;
    std::int64_t _gamePlayTimeInMilliseconds = 0;
    std::int64_t _uploadPlayTime = 0;
};

}  // namespace Velmora

/*
 * Drives the timer service with a clock that the tests move by hand, and checks when callbacks
 * fire, what cancelling, moving and pausing do to them, and which time the service goes by.
 * Callbacks append a mark to one shared string, so its content shows both what fired and in what
 * order. A test has to hold on to the handle of a task it wants to see fire, because dropping the
 * handle withdraws the task.
 */
#include <stdexcept>
#include <string>

#include "debug/DebugManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/time/TimerService.h"
#include "support/game/GameCodeTest.h"
#include "support/game/SaveWith.h"

namespace Velmora {
namespace {

using namespace std::chrono_literals;

class GameClock : public Testing::GameCodeTest {
protected:
    // Start and due time are both taken from the service's own time, which can differ from the
    // test clock after a sync. A negative delay makes a task that is already overdue.
    TimerHandle After(TimeSpan delay, TimerTask::Callback callback, bool repetitive = false) {
        return timers.AddTimerTask(timers.UtcNow(), timers.UtcNow() + delay, std::move(callback), repetitive);
    }

    TimerTask::Callback Note(char mark) {
        return [this, mark] { fired += mark; };
    }

    // The whole span passes before a single frame runs, so the service meets it as one leap.
    void Jump(TimeSpan span) {
        clock.Advance(span);
        Step();
    }

    void Pause() { GameManager::Instance().onApplicationPause.Raise(true); }

    UserData& player = Testing::SaveWith().InstallWithoutBoot();
    TimerService& timers = TimerService::Instance();
    std::string fired;
};

TEST_F(GameClock, FiresByDueTimeThenInTheOrderOfScheduling) {
    const TimerHandle tasks[] = {After(2s, Note('m')), After(2s, Note('b')), After(1s, Note('a')), After(2s, Note('c')),
                                 After(10s, Note('z'))};
    // The due time stays the same, but the change puts the task behind the others due at that
    // moment, so 'm' comes after 'b' and 'c'.
    timers.ChangeTimerTask(tasks[0], timers.UtcNow(), tasks[0]->ScheduledTime(), Note('m'));
    Jump(5s);
    EXPECT_EQ(fired, "abcm");
    EXPECT_NEAR(tasks[4]->ProgressPercent(), 0.5, 0.01);
    EXPECT_FALSE(timers.CancelTimerTask(tasks[1]));
    EXPECT_TRUE(timers.CancelTimerTask(tasks[4]));
}

TEST_F(GameClock, ARepeatingTaskCatchesUpOnePeriodAFrameWithoutDrift) {
    const DateTime start = timers.UtcNow();
    const TimerHandle task = After(60s, Note('x'), true);
    Jump(5min);
    EXPECT_EQ(fired, "x");
    // Five periods are due after five minutes, but a frame makes up only one, so four more marks
    // follow here. The next due time is counted from the schedule and not from the late firing,
    // which gives minute six exactly.
    Step(10);
    EXPECT_EQ(fired, "xxxxx");
    EXPECT_EQ(task->ScheduledTime(), start + 6min);
}

TEST_F(GameClock, WhatACallbackCancelsMovesDropsOrAddsDoesNotFireInThatPass) {
    TimerHandle cancelled = After(2s, Note('c'));
    TimerHandle moved = After(2s, Note('?'));
    TimerHandle dropped = After(2s, Note('d'));
    TimerHandle added;
    TimerHandle first = After(1s, [&] {
        first.reset();
        timers.CancelTimerTask(cancelled);
        // The moved task and the added one are both overdue at once, yet they wait for the next
        // frame. There the added one goes first, as it was due an hour ago and the other only a
        // second ago.
        timers.ChangeTimerTask(moved, timers.UtcNow() - 2s, timers.UtcNow() - 1s, Note('m'));
        dropped.reset();
        added = After(-1h, Note('a'));
    });
    Jump(3s);
    EXPECT_EQ(fired, "");
    Step(2);
    EXPECT_EQ(fired, "am");
    EXPECT_EQ(timers.TaskCount(), 0u);
}

TEST_F(GameClock, AFailingCallbackNeitherRepeatsNorLosesTheOthers) {
    ExpectLog("broken");
    const TimerHandle failing = After(1s, [&] {
        fired += '!';
        throw std::runtime_error("broken");
    });
    const TimerHandle other = After(1s, Note('o'));
    Jump(1s);
    // Further frames would show a second '!' if the failed task were still scheduled.
    Step(3);
    EXPECT_EQ(fired, "!o");
}

TEST_F(GameClock, APausedTaskResumesLaterByThePause) {
    const TimerHandle task = After(10s, Note('x'));
    timers.PauseTimerTask(task);
    Jump(1min);
    timers.ResumeTimerTask(task);
    // The minute spent paused does not count: all ten seconds that were left at the pause are
    // still to come.
    EXPECT_EQ(task->ScheduledTime(), timers.UtcNow() + 10s);
    Jump(9s);
    EXPECT_EQ(fired, "");
    Jump(1s);
    EXPECT_EQ(fired, "x");
}

TEST_F(GameClock, ATaskThatWasPausedWhenAllWereCancelledCanBeScheduledAgain) {
    TimerHandle task = After(10s, Note('?'));
    timers.PauseTimerTask(task);
    timers.CancelAllTimerTask();
    timers.AddOrChangeTimerTask(task, timers.UtcNow(), timers.UtcNow() + 1s, Note('x'));
    Jump(1min);
    EXPECT_EQ(fired, "x");
}

TEST_F(GameClock, APauseIsValidForUnderADayCountedFromTheFirstSinceTheLastSync) {
    const DateTime pausedAt = clock.UtcNow();
    player.PermanentUserData.SpeedUpEndTime = pausedAt + 1h;
    Pause();
    EXPECT_EQ(player.PermanentUserData.LastActiveInfo.LastActiveTime(), pausedAt);
    EXPECT_EQ(player.PermanentUserData.LastActiveInfo.LastSpeedUpEndTime(), pausedAt + 1h);
    Jump(10h);
    Pause();

    // The times count from the first pause, although a second came ten hours later. From the
    // second one, 24h would be only 14h and pass, and -4min would be more than ten hours back and
    // fail. A clock set back by a few minutes is tolerated.
    const std::pair<TimeSpan, bool> cases[] = {{23h + 59min, true}, {-4min, true}, {-6min, false}, {24h, false}};
    for (const auto& [elapsed, valid] : cases) {
        clock.Set(pausedAt + elapsed);
        EXPECT_EQ(timers.IsVaildPauseDuration(), valid) << TimeUtils::TotalSeconds(elapsed);
    }
    timers.RefreshServerTime(TimeUtils::GetTimestamp());
    EXPECT_TRUE(timers.IsVaildPauseDuration());
}

TEST_F(GameClock, ASyncCorrectsTheClockUnlessItsAnswerLayOverAPause) {
    timers.RefreshServerTime(TimeUtils::GetTimestamp() - 3'600'000);
    // Gives the seconds by which the test clock leads the service. The answer is awaited before
    // the jump, so a long delay falls between the request and the frame that follows. After five
    // hours it is refused and the old lead of 3600 stays.
    const auto syncAnsweredAfter = [this](TimeSpan delay) {
        timers.SyncTimeFromServer([this](bool succeeded) { fired += succeeded ? 'y' : 'n'; });
        http.WaitForAnswers();
        Jump(delay);
        return TimeUtils::TotalSeconds(clock.UtcNow() - timers.UtcNow());
    };
    EXPECT_NEAR(syncAnsweredAfter(5h), 3600, 1);
    EXPECT_NEAR(syncAnsweredAfter(0s), 0, 1);
    EXPECT_EQ(fired, "ny");
}

TEST_F(GameClock, FollowsTheServerUnlessTheLocalTimeSwitchIsOn) {
    timers.RefreshServerTime(TimeUtils::GetTimestamp() - 3'600'000);
    Step();
    EXPECT_EQ(timers.UtcNow(), clock.UtcNow() - 1h);

    DebugManager::Instance().SetIsDebug(true);
    DebugManager::Instance().SetIsLocalTime(true);
    // With the switch on this sync is ignored, so the hour set before remains, and even a pause of
    // 48 hours counts as valid.
    timers.RefreshServerTime(0);
    EXPECT_EQ(timers.UtcNow(), clock.UtcNow() - 1h);
    Pause();
    clock.Advance(48h);
    EXPECT_TRUE(timers.IsVaildPauseDuration());
}

}  // namespace
}  // namespace Velmora

/*
 * Announces the competition in one of two forms, chosen once when the dialog opens. A player who
 * has unlocked the feature sees a countdown to the start time from the remote config, and others
 * see the locked text. The countdown takes the remaining time once and then runs in its own
 * routine.
 */
#include "dialogs/competition/UILearderboardProcastDialog.h"

#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/records/UserData.h"
#include "foundation/time/TimerService.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<UILearderboardProcastDialog> registered;

constexpr double CountDownStepSeconds = 0.5;

TimeSpan TimeUntilStart() {
    const auto& notice =
        VoskClient::VoskConfigCache::Instance().RemoteConfig().misc_config.leader_board_forenotice_config;
    // Without a notice the time left is zero, which the countdown shows as an empty text.
    if (!notice) return {};
    const auto start = static_cast<double>(notice->leader_board_forenotice_end_timestamp);
    // Negative once the start has passed, and the countdown treats that like zero.
    return TimeUtils::TimestampToDateTime(start) - TimerService::Instance().UtcNow();
}

}  // namespace

void UILearderboardProcastDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("lockedDesc", _lockedDesc);
    fields.Required("unlockedDesc", _unlockedDesc);
    fields.Required("unlockedCountDown", _unlockedCountDown);
}

void UILearderboardProcastDialog::OnInit() {
    const bool isUnlocked = Player().FeatureSwitcher.IsLeaderboardUnlocked();
    _lockedDesc->SetActive(!isUnlocked);
    _unlockedDesc->SetActive(isUnlocked);
    _unlockedCountDown->SetActive(isUnlocked);
    if (isUnlocked) StartRoutine(CountDownTask(TimeUntilStart()));
    KorbEventTrackHelper::Get("show_competition_page").Send();
}

Engine::Routine UILearderboardProcastDialog::CountDownTask(TimeSpan timeLeft) {
    // With 1.2 seconds left it shows 1.2, 0.7 and 0.2, and then clears the text because the next
    // value is -0.3.
    while (timeLeft > TimeSpan::zero()) {
        _unlockedCountDown->SetText(DialogUtils::LeftTimeToString(timeLeft));
        co_await Engine::Seconds(CountDownStepSeconds);
        timeLeft -= TimeUtils::FromSeconds(CountDownStepSeconds);
    }
    _unlockedCountDown->SetText("");
}

}  // namespace Velmora

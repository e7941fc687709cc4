/*
 * Switches a HUD button between two states: a question can be opened, or a text counts down to the
 * next one. Initialized looks up the question creator and hides the button when there is none or
 * while questions are locked; the unlock event shows it again. The creator's updates and Refresh
 * both go through OnStateUpdate, which sets the look, the countdown and the start of the time that
 * a click reports.
 */
#include "hud/side/shortcuts/RandomEventButton.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/question/UIRandomEventDialog.h"
#include "economy/GameTime.h"
#include "economy/offers/QuestionCreator.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "hud/side/offers/VideoOffer.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/MaterialSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<RandomEventButton> registered;

bool AreQuestionsUnlocked() {
    return Player().FeatureSwitcher.IsQuestionUnlocked();
}

}  // namespace

void RandomEventButton::Describe(Engine::Fields& fields) {
    StaySideButton::Describe(fields);
    fields.Required("redDotTrans", _redDotTrans);
    fields.Required("icon", _icon);
    fields.Required("leftTime", _leftTime);
}

void RandomEventButton::Initialized() {
    // RegisterEvents and Refresh test this field, so it is set before the base class initializes.
    // It is also null when the creator found is of another type.
    _questionCreator = dynamic_cast<QuestionCreator*>(FindEnabledCreator(CreatorType::Question));
    StaySideButton::Initialized();
    if (!_questionCreator) return Hide();
    if (AreQuestionsUnlocked()) return;

    Hide();
    // Kept in a member so that it can be ended early, by the unlock itself or by OnRecycle.
    _unlocked = EventBus::Instance().OnNewEventUnlocked.Subscribe([this](EventType eventType) {
        if (eventType == EventType::QUESTION_CREATOR_UNLOCKED) OnQuestionsUnlocked();
    });
}

void RandomEventButton::OnQuestionsUnlocked() {
    Show();
    Refresh();
    _unlocked = {};
}

void RandomEventButton::RegisterEvents() {
    if (!_questionCreator) return;
    _questionCreator->OnStateUpdate.Subscribe(*this, [this](bool active) { OnStateUpdate(active); });
}

void RandomEventButton::OnRecycle() {
    _unlocked = {};
    _countDownTask.Stop();
}

void RandomEventButton::Refresh() {
    // While questions are locked the button is hidden, so a refresh must neither start the
    // countdown nor send show_question.
    if (_questionCreator && AreQuestionsUnlocked()) OnStateUpdate(_questionCreator->IsAvailable());
}

void RandomEventButton::OnButtonShow() {
    TrackService::Instance().LogEvent("show_question_bubble");
}

void RandomEventButton::OnStateUpdate(bool active) {
    ActionButton().SetInteractable(active);
    _icon->SetMaterial(active ? Engine::Material() : ViewSettings().GetMaterialSetting().GreyMaterialAsset);
    _leftTime->SetActive(!active);
    _redDotTrans->SetActive(active);
    // The countdown runs only while no question is available. RefreshLeftTime can use the creator
    // unchecked, because both ways into this method have tested it.
    if (!active) return _countDownTask.Start([this] { RefreshLeftTime(); });

    _countDownTask.Stop();
    // Every active update sets this time and sends the event, even if the button was active
    // before, so a click measures from the latest one.
    _showupTime = GameTime::Now();
    KorbEventTrackHelper::Get("show_question").Send();
}

void RandomEventButton::RefreshLeftTime() {
    _leftTime->SetText(DialogUtils::LeftTimeToString(_questionCreator->ApperTimeSpan()));
}

void RandomEventButton::OnButtonClicked() {
    const std::optional<Question> question = _questionCreator->AvailableQuestion();
    // Without an available question a click opens nothing and tracks nothing.
    if (!question) return;
    UIManager::Instance().ShowDialogSync<UIRandomEventDialog>(DialogID::DialogID_UIRandomEventDialog, *question);

    const int id = question->GetQuestionConfig().QuestionId;
    TrackService::Instance().LogEvent("click_question_bubble", TrackHelper::CommonEventKey,
                                      FormatText("question_{0}", id));
    // If the last active update came at 10:00:00 and the click at 10:00:12, the reported time is
    // twelve seconds.
    KorbEventTrackHelper::Get("click_question").QuestionId(id).UseTime(GameTime::Now() - _showupTime).Send();
}

}  // namespace Velmora

/*
 * Shows a business's waiting cash as a pulsing bubble and pays it out on a tap. InitBubbleView
 * takes the models, places the bubble, builds the pulse and subscribes to the model's state. From
 * then on RefreshBubbleViewState alone decides whether the bubble is seen, and plays or pauses the
 * pulse to match. OnRecycle ends both the subscription and the pulse.
 */
#include "hud/play/BusinessBubbleView.h"

#include "backend/tracking/TrackService.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/business/Business.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/BigNumberExtension.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/loot/LootUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessBubbleViewSetting.h"

namespace Velmora {
namespace {

namespace Tweens = Engine::Tweens;

const Engine::Registered<BusinessBubbleView> registered;

constexpr int BeatsInAPulse = 2;
constexpr float BeatScale = 1.05F;
constexpr float HalfBeatSeconds = 0.2F;
// One round of the pulse lasts 2 beats of 0.2 s up and 0.2 s down, plus this rest: 0.8 + 0.25 =
// 1.05 s.
constexpr float RestSeconds = 0.25F;

}  // namespace

void BusinessBubbleView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("bgTrans", _bgTrans);
    fields.Required("amountTMP", _amountTMP);
    fields.Required("bubbleCollectButton", _bubbleCollectButton);
}

void BusinessBubbleView::InitBubbleView(std::shared_ptr<Business> business, std::shared_ptr<BusinessBubble> bubble,
                                        std::function<void()> bubbleClickAction) {
    _business = std::move(business);
    _businessBubble = std::move(bubble);
    _collectAction = std::move(bubbleClickAction);

    const auto& places = ViewSettings().GetBusinessBubbleViewSetting();
    // A business without an entry in the settings keeps the position and facing that the bubble
    // already has.
    if (const auto* place = places.GetBusinessBubbleViewSettingById(_businessBubble->InfluenceBusinessId())) {
        RefreshBubblePos(place->BubblePos.x, place->BubblePos.y);
        // The art faces left, so a bubble that faces right is mirrored by a negative x scale.
        _bgTrans->Transform().SetLocalScale({place->FaceLeft ? 1 : -1, 1});
    }
    // Built before the refresh below, which plays or pauses it.
    InitBubbleTween();
    _bubbleCollectButton->Bind(*this, [this] { OnBubbleCollectButtonClicked(); });
    // The event's flag is ignored because the refresh reads the state from the models. Assigning
    // to the member also replaces the subscription of an earlier InitBubbleView.
    _stateUpdate = _businessBubble->OnBubbleStateUpdate.Subscribe([this](bool) { RefreshBubbleViewState(); });
    RefreshBubbleViewState();
}

void BusinessBubbleView::InitBubbleTween() {
    // A second InitBubbleView must not leave an older endless sequence scaling the same object.
    _autoCollctionSequece.Kill();
    _autoCollctionSequece = Tweens::Sequence(*this);
    for (int beat = 0; beat < BeatsInAPulse; ++beat) {
        _autoCollctionSequece.Append(Tweens::Scale(GetObject(), BeatScale, HalfBeatSeconds))
            .Append(Tweens::Scale(GetObject(), 1.0F, HalfBeatSeconds));
    }
    _autoCollctionSequece.AppendInterval(RestSeconds).SetLoops(Engine::Tween::Forever);
}

void BusinessBubbleView::RefreshBubblePos(float x, float y) {
    Transform().SetLocalPosition({x, y});
}

void BusinessBubbleView::RefreshBubbleViewState() {
    // The bubble is tested first because a row without one also calls this, before InitBubbleView
    // has set either model. The business needs no test of its own, as both are set together.
    const bool shown = _businessBubble && _businessBubble->BubbleWaiting() && _business->HasAutoCollect();
    SetActive(shown);
    if (!shown) {
        _autoCollctionSequece.Pause();
        return;
    }
    _amountTMP->SetText(BigNumberExtension::ToFloorShortString(_businessBubble->CurrentBubbleRewardCashAmount()));
    _autoCollctionSequece.Play();
}

void BusinessBubbleView::OnBubbleCollectButtonClicked() {
    // Without a reward the tap ends here, with no callback, loot or event. Otherwise the loot
    // below shows the amount that this call returned, not one read again after collecting.
    const std::optional<BigNumber> reward = _businessBubble->CollectBubble();
    if (!reward) return;
    // The callback is empty by default, and calling an empty std::function throws.
    if (_collectAction) _collectAction();
    LootUtils::PlayNumCashLootAnimation(*reward, Transform().WorldPosition());
    TrackService::Instance().LogEvent("click_bubble_bonus", TrackHelper::CommonEventKey,
                                      FormatText("business_{0}", _businessBubble->InfluenceBusinessId()));
}

void BusinessBubbleView::OnRecycle() {
    _stateUpdate = {};
    _autoCollctionSequece.Kill();
}

}  // namespace Velmora

/*
 * Fills a milestone banner from its config and takes it through a single showing. Setup writes the
 * texts and the icon; Play then puts the banner off screen and starts a task that slides it in.
 * How it leaves depends on the guide: without the lesson the exit is queued at once, and with it
 * the exit waits for the lesson to close. The end of the exit destroys the object, so a banner
 * plays once.
 */
#include "hud/milestone/UIBreakpointBonusEffect.h"

#include <algorithm>
#include <cctype>

#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/tasks/TaskManager.h"
#include "guide/GuideService.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBreakpointBonusEffect> registered;

constexpr Engine::Vec2 OnScreen{0, 0};
constexpr Engine::Vec2 OffScreen{-528, 0};
constexpr float SlideSeconds = 0.2F;
constexpr float StaySeconds = 3;

// An id that finds no business gives an empty name. The lambda takes unsigned char because toupper
// is undefined for negative values, which a plain char can hold.
std::string NameInCapitals(int businessId) {
    if (businessId == AllBusinessesId) return "ALL";
    const auto business = BusinessService::Instance().FindBusinessById(businessId);
    std::string name = business ? business->DisplayName() : "";
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return name;
}

}  // namespace

void UIBreakpointBonusEffect::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("itemIcon", _itemIcon);
    fields.Required("bonusDescTMP", _bonusDescTMP);
    fields.Required("bonusNameTMP", _bonusNameTMP);
}

void UIBreakpointBonusEffect::Setup(const BreakpointConfig& config) {
    const int businessId = config.InfluenceBusinessId;
    _bonusDescTMP->SetText(
        FormatText("{0} x {1:G2}", DialogUtils::BonusTypeStr(config.Bonus.BonusType), config.Bonus.BonusAmount));
    _bonusNameTMP->SetText(NameInCapitals(businessId));
    _itemIcon->SetSprite(ViewSettings().GetBusinessViewSetting().GetIconSpriteById(businessId));
    // Follows SetSprite, since the native size comes from the sprite that was just set.
    _itemIcon->SetNativeSize();
    GetObject().SetName(FormatText("breakpoint_{0}_{1}", businessId, config.Level));
}

void UIBreakpointBonusEffect::Play() {
    // Placed here and not in the task, which first waits a frame: until then the banner would show
    // wherever it was spawned.
    Transform().SetLocalPosition(OffScreen);
    TaskManager::StartTask(Animate(), TaskManager::UI_GROUP_ID);
}

Engine::Routine UIBreakpointBonusEffect::Animate() {
    // The lesson starts on the same milestone.
    co_await Engine::NextFrame();
    PlayEnterAnimation();
    if (GuideService::Instance().IsInGuide(GuideId)) {
        GuideService::Instance().OnCloseGuide.Subscribe(*this, [this](int guideId) { OnCloseGuide(guideId); });
    } else {
        // Queued right after the slide in, so the delay counts from the same moment: in place at
        // 0.2 s, leaving at 3 s, gone at 3.2 s.
        PlayExitAnimation();
    }
}

void UIBreakpointBonusEffect::OnCloseGuide(int guideId) {
    if (guideId != GuideId) return;
    // The exit must be queued only once, so the banner stops listening before a further close of
    // the lesson could queue another.
    StopListening();
    PlayExitAnimation();
}

void UIBreakpointBonusEffect::PlayEnterAnimation() {
    Engine::Tweens::LocalMove(GetObject(), OnScreen, SlideSeconds).SetEase(Engine::Ease::QuadIn);
}

void UIBreakpointBonusEffect::PlayExitAnimation() {
    Engine::Tweens::LocalMove(GetObject(), OffScreen, SlideSeconds)
        .SetEase(Engine::Ease::QuadIn)
        .SetDelay(StaySeconds)
        .OnComplete([this] { GetObject().Destroy(); });
}

}  // namespace Velmora

/*
 * Fits a bar around its icon and fills it by the share of time left. Setup settles the layout and
 * the color, and SetTimeProgress can then be repeated as the time changes.
 */
#include "dialogs/bonus/BonusTimeLeftProgress.h"

#include <fmt/core.h>

#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<BonusTimeLeftProgress> registered;

constexpr float SmallestAnimatedGain = 0.1F;

}  // namespace

void BonusTimeLeftProgress::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("countdownTMP", _countdownTMP);
    fields.Required("maxTMP", _maxTMP);
    fields.Required("icon", _icon);
    fields.Required("progress", _progress);
    fields.Required("fill", _fill);
}

void BonusTimeLeftProgress::Setup(Engine::Sprite iconSprite, Engine::Color fillColor) {
    SetIconSprite(iconSprite);
    SetProgressColor(fillColor);
}

void BonusTimeLeftProgress::SetIconSprite(Engine::Sprite iconSprite) {
    _icon->SetSprite(iconSprite);
    // The native size must be set before the width is read, since the whole layout below derives
    // from it.
    _icon->SetNativeSize();

    // An icon 100 wide gives an overhang of 50: the bar becomes 626 wide, this element moves to x
    // 25 and the countdown to -25, which offsets that shift.
    const float overhang = _icon->Transform().Size().x / 2;
    _progress->Transform().SetSize(Engine::Axis::Horizontal, CONST_WIDTH - overhang);
    _progress->ResizeX(CONST_WIDTH - overhang);
    Transform().SetLocalPosition({overhang / 2, Transform().LocalPosition().y});
    _countdownTMP->Transform().SetLocalPosition({-overhang / 2, 0});
}

void BonusTimeLeftProgress::SetTimeProgress(TimeSpan leftTime, TimeSpan maxTimeSpan, bool needAnimation) {
    _countdownTMP->SetText(DialogUtils::TimeSpanToHMSString(leftTime));
    // Whole hours only, rounded down: a maximum of 90 minutes reads "Max 1h".
    _maxTMP->SetText(fmt::format("Max {}h", std::chrono::floor<std::chrono::hours>(maxTimeSpan).count()));

    const auto target = static_cast<float>(TimeUtils::TotalSeconds(leftTime) / TimeUtils::TotalSeconds(maxTimeSpan));
    // With animation asked for, a rise from 0.5 to 0.7 is animated, while a rise to 0.55 or a fall
    // is set at once.
    _progress->SetProgress(target, needAnimation && target - _progress->Progress() > SmallestAnimatedGain);
}

}  // namespace Velmora

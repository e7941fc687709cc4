/*
 * Fills one card of the gallery from a milestone track. Setup binds the tap, picks one of two ways
 * to draw the icon and name, depending on whether the track covers all businesses, and then draws
 * the progress the same way for both. The card shows the values of that moment; only the tap
 * handler holds on to the track.
 */
#include "dialogs/milestones/UIBreakpointGalleryItem.h"

#include "dialogs/milestones/UIBreakpointBonusDialog.h"
#include "economy/business/Breakpoint.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"
#include "ui/settings/tasks/TaskViewSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBreakpointGalleryItem> registered;

}  // namespace

void UIBreakpointGalleryItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("breakpointIcon", _breakpointIcon);
    fields.Required("breakpointName", _breakpointName);
    fields.Required("breakpointBonus", _breakpointBonus);
    fields.Required("breakpointProgressTMP", _breakpointProgressTMP);
    fields.Required("breakpointProgress", _breakpointProgress);
    fields.Required("itemClickArea", _itemClickArea);
    fields.Required("allBusinessesIcon", _allBusinessesIcon);
}

void UIBreakpointGalleryItem::Setup(const std::shared_ptr<Breakpoint>& breakpoint) {
    // Captures the shared pointer by value, so the track stays alive for as long as the handler
    // does, even after the caller's reference is gone.
    _itemClickArea->Bind(*this, [breakpoint] {
        UIManager::Instance().ShowDialogSync<UIBreakpointBonusDialog>(DialogID::DialogID_UIBreakpointBonusDialog,
                                                                      breakpoint);
    });
    if (breakpoint->IsAllBusienssBreakpoint()) {
        RenderEffectAllBreakpoint();
    } else {
        RenderSingleBusinessBreakpoint(*breakpoint);
    }
    RenderProgress(*breakpoint);
}

void UIBreakpointGalleryItem::RenderEffectAllBreakpoint() {
    _breakpointIcon->SetSprite(_allBusinessesIcon);
    _breakpointName->SetText("All Businesses");
}

void UIBreakpointGalleryItem::RenderSingleBusinessBreakpoint(const Breakpoint& breakpoint) {
    const int businessId = breakpoint.InfluenceBusinessId();
    const auto* look = ViewSettings().GetBusinessViewSetting().GetBusinessSettingById(businessId);
    // Without a view setting for the business, the icon keeps the sprite it already had.
    if (look) _breakpointIcon->SetSprite(look->sprite);

    const BreakpointConfig* next = breakpoint.CurrentBreakpoint();
    // The name is that of the business the next milestone boosts, while the icon stays with the
    // track's own business. The track's own name is the fallback when no milestone is left or the
    // boosted name is empty.
    const std::string boosted = next ? TaskViewSetting::BusinessName(next->InfluenceBusinessId) : std::string();
    _breakpointName->SetText(boosted.empty() ? TaskViewSetting::BusinessName(businessId) : boosted);
}

void UIBreakpointGalleryItem::RenderProgress(const Breakpoint& breakpoint) {
    const int customers = breakpoint.CustomerCount();
    const int last = breakpoint.LastBreakpointLevel();
    const BreakpointConfig* next = breakpoint.CurrentBreakpoint();
    // The text counts customers from zero, unlike the bar below. Once no milestone is left, the
    // last level stands in as the target, so the first number may exceed the second.
    _breakpointProgressTMP->SetText(FormatText("{0}/{1}", customers, next ? next->Level : last));
    if (!next) {
        _breakpointBonus->SetText("MAX");
        _breakpointProgress->SetProgress(1, false);
        return;
    }
    const BasicBonus& bonus = next->Bonus;
    _breakpointBonus->SetText(FormatText("{0} x{1:G2}", DialogUtils::BonusTypeStr(bonus.BonusType), bonus.BonusAmount));
    // The bar covers only the stretch from the last level to the next one. With last 25, next 50
    // and 30 customers, the text reads 30/50 but the bar stands at 5 / 25 = 0.2. The casts come
    // before the division, since integer division would give 0 all the way to the next level.
    const float share = static_cast<float>(customers - last) / static_cast<float>(next->Level - last);
    _breakpointProgress->SetProgress(share, false);
}

}  // namespace Velmora

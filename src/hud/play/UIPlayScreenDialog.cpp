/*
 * Builds one row per business at initialisation and passes the dialog's later life on to those
 * rows. OnInit fills the list of handles; the frame, pause, resume and recycle hooks walk it in
 * order, and lookups by business id search it. Until OnInit has run the list is empty, so the
 * hooks do nothing and a lookup gives null.
 */
#include "hud/play/UIPlayScreenDialog.h"

#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "engine/scene/ComponentTypes.h"
#include "hud/play/BusinessItemView.h"
#include "ui/layout/MiniGridLayoutGroup.h"
#include "ui/layout/ScrollViewAutoScroll.h"

namespace Velmora {
namespace {

const Engine::Registered<UIPlayScreenDialog> registered;

}  // namespace

void UIPlayScreenDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("listRoot", _listRoot);
    fields.Required("gridRoot", _gridRoot);
    fields.Required("businessPrefab", _businessPrefab);
    fields.Required("businessMiniGridLayoutGroup", _businessMiniGridLayoutGroup);
    fields.Required("businessScrollViewAutoScroll", _businessScrollViewAutoScroll);
}

void UIPlayScreenDialog::OnInit() {
    for (const auto& business : BusinessService::Instance().AllBusinesses()) {
        auto& row = _businessPrefab.Instantiate<BusinessItemView>(*_listRoot);
        row.GetObject().SetName(std::to_string(business->BusinessId()));
        row.Setup(business);
        row.SetPosDirty(true);
        _businessItemViews.emplace_back(row);
    }
    // Laid out after the loop, so that one pass covers all rows, and scrolled only once they have
    // their places.
    _businessMiniGridLayoutGroup->ReComposition(true);
    _businessScrollViewAutoScroll->ReScrollViewToTopImmediately();
}

void UIPlayScreenDialog::OnLateFrame() {
    for (const auto& row : _businessItemViews) row->GameUpdate();
}

void UIPlayScreenDialog::OnPause() {
    for (const auto& row : _businessItemViews) row->OnPause();
}

void UIPlayScreenDialog::OnResume() {
    for (const auto& row : _businessItemViews) row->OnResume();
}

void UIPlayScreenDialog::OnRecycle() {
    for (const auto& row : _businessItemViews) row->OnRecycle();
}

BusinessItemView* UIPlayScreenDialog::GetBusinessItemView(int businessId) const {
    for (const auto& row : _businessItemViews) {
        if (row->BusinessId() == businessId) return row.Get();
    }
    return nullptr;
}

void UIPlayScreenDialog::ScrollToBusiness(int businessId) {
    // An id without a row leaves the list where it is.
    if (BusinessItemView* row = GetBusinessItemView(businessId)) {
        _businessScrollViewAutoScroll->ScrollToFrameImmediately(row->GetObject());
    }
}

void UIPlayScreenDialog::PlayBreakpointLightAnim(int businessId) {
    for (const auto& row : _businessItemViews) {
        // The search goes on after a match, because AllBusinessesId has to reach each row.
        if (businessId == AllBusinessesId || businessId == row->BusinessId()) row->PlayBreakpointLightAnim();
    }
}

}  // namespace Velmora

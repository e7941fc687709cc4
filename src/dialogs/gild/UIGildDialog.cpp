/*
 * Hosts the event page and the gild page behind one tab group and passes each tab change on to
 * both. A caller gets the dialog from Show, which stores the load path, and then picks a set-up;
 * each of these ends in SetupPages, which prepares the tabs and pages and selects the first tab.
 * From then on OnTabSelect refreshes the pages and sends the page event.
 */
#include "dialogs/gild/UIGildDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/escape/UIAdventuresPage.h"
#include "dialogs/gild/UIGildPage.h"
#include "dialogs/tabs/UITabGroup.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Gild.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/records/UserData.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<UIGildDialog> registered;

constexpr int EventTab = 0;
constexpr int GildTab = 1;

}  // namespace

void UIGildDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("tabGroup", _tabGroup);
    fields.Required("closeBtn", _closeBtn);
    fields.Required("gildTabTrans", _gildTabTrans);
    fields.Required("gildTabRedPoint", _gildTabRedPoint);
    fields.Required("gildPage", _gildPage);
    fields.Required("mapPage", _mapPage);
}

UIGildDialog& UIGildDialog::Show(std::string_view loadPath) {
    auto& dialog = UIManager::Instance().ShowDialogSync<UIGildDialog>(DialogID::DialogID_UIGildDialog);
    // The path has to be stored before a set-up runs, because selecting the first tab already
    // sends it with the page event.
    dialog.SetupLoadPath(loadPath);
    return dialog;
}

bool UIGildDialog::CanBuyGoldTicket() {
    const Gild& gild = BusinessService::Instance().GetGild();
    // The test is the price of a single ticket, whatever count the gild page has selected.
    return Player().FeatureSwitcher.IsGildUnlocked() && Player().CanAfford(Currency::Cash, gild.ExchangeMoneyCost(1));
}

void UIGildDialog::OnInit() {
    _mapPage->onEscapeSuccess.Subscribe(*this, [this] { Close(); });
}

void UIGildDialog::OnRecycle() {
    _gildPage->OnRecycle();
}

void UIGildDialog::SetupSelectEventPage() {
    SetupPages(EventTab);
}

void UIGildDialog::SetupSelectGildPage() {
    SetupPages(GildTab);
}

void UIGildDialog::SetupEscapePage() {
    SetupSelectEventPage();
    // Without the close button and the gild tab, the way out left here is the page's escape
    // success, which OnInit ties to Close.
    _closeBtn->SetActive(false);
    _gildTabTrans->SetActive(false);
}

void UIGildDialog::SetupPages(int selectIndex) {
    _tabGroup->Setup(Engine::WhileAlive(*this, [this](int index) { OnTabSelect(index); }), selectIndex);
    _gildPage->Setup();
    _mapPage->Setup();
    // Both pages are set up by now, as this refreshes them.
    OnTabSelect(selectIndex);
}

int UIGildDialog::currentSelectIndex() const {
    return _tabGroup->ActiveTabIndex();
}

void UIGildDialog::OnTabSelect(int selectIndex) {
    _gildPage->Refresh(selectIndex);
    _mapPage->Refresh(selectIndex);
    const char* pageView = selectIndex == EventTab ? "show_story_goldcoin_page" : "show_gild_goldcoin_page";
    KorbEventTrackHelper::Get(pageView).LoadingWays(_loadPath).Send();
}

void UIGildDialog::OnLateFrame() {
    // Checked every late frame, so the dot follows the cash balance, and it stays hidden while the
    // gild tab is open.
    _gildTabRedPoint->SetActive(currentSelectIndex() != GildTab && CanBuyGoldTicket());
}

}  // namespace Velmora

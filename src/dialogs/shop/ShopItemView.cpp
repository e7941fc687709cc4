/*
 * Fills one shop card from its view model and carries a tap through to the purchase. A tap first
 * checks the balance: too little asks the open shop for its shortage message, a gem pack is
 * claimed straight away, and a time skip or boost opens a notification that asks for confirmation.
 * Confirming leads to ClaimShopItem, which has the view model buy the offer.
 */
#include "dialogs/shop/ShopItemView.h"

#include "dialogs/notices/UINotificationDialog.h"
#include "dialogs/shop/ShopItemViewModel.h"
#include "dialogs/shop/UIPurchaseClaimContent.h"
#include "dialogs/shop/UIShopDialog.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/PrefabSetting.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

const Engine::Registered<ShopItemView> registered;

constexpr float ButtonFontSize = 70;

void ShowNotice(std::string_view titleKey, std::string_view text, Engine::Sprite icon, std::string_view button,
                std::function<void()> onConfirm = {}) {
    auto& dialog = UIManager::Instance().ShowDialogSync<UINotificationDialog>(DialogID::DialogID_UINotificationDialog);
    const Engine::Prefab& prefab = ViewSettings().GetPrefabSetting().PurchaseContentPrefab;
    // The content is created under the dialog's own object, filled, and only then handed to the
    // dialog as its body.
    auto& content = prefab.Instantiate<UIPurchaseClaimContent>(dialog.GetObject());
    content.Setup(text, icon);
    dialog.Setup(content.GetObject(), EnglishText(titleKey), button, ButtonFontSize, std::move(onConfirm));
}

void ClaimShopItem(const ShopItemViewModel& item) {
    // Checked again, since the balance may have changed while the question was open.
    if (!item.CanAfford()) return;
    item.Claim();
    // Only a boost gets its notice here; a time skip shows its reward from within Claim.
    if (item.ItemType() == ShopItemType::Bonus)
        ShowNotice("title.purchasesuccess", item.ClaimResult(), item.Icon(), "Ok");
}

void OpenPurchaseClaimDialog(const ShopItemViewModel& item) {
    ShowNotice("title.purchaseclaim", item.ClaimQuestion(), item.Icon(), item.Cost(), [item] { ClaimShopItem(item); });
    item.TrackConfirmationShown();
}

void OnItemClick(const ShopItemViewModel& item) {
    if (!item.CanAfford()) {
        // With no shop dialog to be found, the tap does nothing.
        if (auto* shop = UIManager::Instance().GetDialog<UIShopDialog>()) shop->ShowNotEnoughMsg();
    } else if (item.ItemType() == ShopItemType::Coin) {
        // The store asks for a confirmation of its own.
        item.Claim();
    } else {
        OpenPurchaseClaimDialog(item);
    }
}

}  // namespace

void ShopItemView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("icon", _icon);
    fields.Required("count", _count);
    fields.Required("price", _price);
    fields.Required("extraDesc", _extraDesc);
    fields.Required("click", _click);
    fields.Required("btnClick", _btnClick);
}

void ShopItemView::Setup(const ShopItemViewModel& viewModel) {
    _icon->SetSprite(viewModel.Icon());
    // Follows SetSprite, so that the size is taken from the new picture.
    _icon->SetNativeSize();
    _icon->Transform().SetLocalPosition({0, ViewSettings().GetShopSetting().GetIconOffsetByType(viewModel.ItemType())});
    _count->SetText(viewModel.Title());
    _price->SetText(viewModel.Cost());
    _extraDesc->SetActive(viewModel.HasExtraContent());
    _extraDesc->SetText(viewModel.ExtraContent());

    // Captured by value, because the list that the shop builds its cards from is gone once the
    // section is loaded.
    const auto onClick = [viewModel] { OnItemClick(viewModel); };
    _click->Bind(*this, onClick);
    _btnClick->Bind(*this, onClick);
}

}  // namespace Velmora

/*
 * Builds the shop's sections from the configured offers and runs its shortage message. OnInit
 * loads the sections in the order they appear, each as a heading and rows of cards, then lays out
 * the whole list and moves it to the top. The first boost and gem cards are remembered, so that
 * callers can scroll to them. OnRecycle undoes what OnInit and Setup did with the bars and stops
 * the message.
 */
#include "dialogs/shop/UIShopDialog.h"

#include <algorithm>

#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/shop/ShopItemView.h"
#include "dialogs/shop/ShopItemViewModel.h"
#include "dialogs/shop/ShopTitleElement.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"
#include "hud/bars/BonusBar.h"
#include "hud/bars/DiamondBar.h"
#include "ui/dialog/UIManager.h"
#include "ui/layout/MiniLayoutGroup.h"
#include "ui/layout/ScrollViewAutoScroll.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"

namespace Velmora {
namespace {

const Engine::Registered<UIShopDialog> registered;

constexpr size_t ItemsPerRow = 3;
constexpr float MessageFadeSeconds = 0.5F;
constexpr float MessageHoldSeconds = 1.5F;

const Shop& TheShop() {
    return BusinessService::Instance().GetShop();
}

/// As many of the offers as have a picture.
template <class Offer>
std::vector<ShopItemViewModel> ItemsFor(const std::vector<Offer>& offers, const std::vector<Engine::Sprite>& pictures) {
    std::vector<ShopItemViewModel> items;
    // The shorter list sets the limit, so each index also has a picture: 5 offers with 4 pictures
    // give 4 items, with indices 0 to 3.
    for (size_t index = 0; index < std::min(offers.size(), pictures.size()); ++index) {
        items.emplace_back(offers[index], static_cast<int>(index));
    }
    return items;
}

// Gives each card a distinguishable object name, such as "_bonus0", "_timeSkip2" or "_diamondPile
// of Gems".
std::string ObjectName(const ShopItemViewModel& item) {
    if (item.ItemType() == ShopItemType::Coin) return "_diamond" + item.Title();
    return (item.ItemType() == ShopItemType::Bonus ? "_bonus" : "_timeSkip") + std::to_string(item.Index());
}

}  // namespace

UIShopDialog& UIShopDialog::Show() {
    auto& shop = UIManager::Instance().ShowDialogSync<UIShopDialog>(DialogID::DialogID_UIShopDialog);
    shop.Setup();
    return shop;
}

void UIShopDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("shopItemPrefab", _shopItemPrefab);
    fields.Required("subTitlePrefab", _subTitlePrefab);
    fields.Required("storeItemRowPrefab", _storeItemRowPrefab);
    fields.Required("timeskipLockedPrefab", _timeskipLockedPrefab);
    fields.Required("root", _root);
    fields.Required("autoScroll", _autoScroll);
    fields.Required("notEnoughMsg", _notEnoughMsg);
    fields.Required("diamondBar", _diamondBar);
    fields.Required("bonusBar", _bonusBar);
}

void UIShopDialog::Setup() {
    _diamondBar->RegisterLootTarget();
}

void UIShopDialog::ShowNotEnoughMsg() {
    // A message still running is stopped first, so that two sequences don't drive the same alpha.
    _animSequence.Kill();
    _notEnoughMsg->SetAlpha(0);
    // Takes 0.5 s to fade in, holds for 1.5 s and takes 0.5 s to fade out, 2.5 s in all.
    _animSequence = Engine::Tweens::Sequence(*this)
                        .Append(Engine::Tweens::Fade(*_notEnoughMsg, 1, MessageFadeSeconds))
                        .AppendInterval(MessageHoldSeconds)
                        .Append(Engine::Tweens::Fade(*_notEnoughMsg, 0, MessageFadeSeconds));
}

void UIShopDialog::OnInit() {
    LoadSkipTimes();
    LoadBonus();
    LoadDiamondIAP();
    // Needs all sections in place, since it arranges the rows and headings added above.
    _root->ReComposition();
    _diamondBar->InitMenuBar();
    _bonusBar->InitMenuBar();
    TrackService::Instance().LogEvent("open_shop");
    KorbEventTrackHelper::Get("open_shop").Send();
    // Comes after the layout, so the top is that of the finished list.
    _autoScroll->ReScrollViewToTopImmediately();
}

void UIShopDialog::OnRecycle() {
    _diamondBar->OnRecycle();
    _bonusBar->OnRecycle();
    _diamondBar->UnRegisterLootTarget();
    // Keeps a message from running on after the dialog has been recycled.
    _animSequence.Kill();
}

void UIShopDialog::LoadSkipTimes() {
    constexpr std::string_view Title = "Instant Cash";
    const auto items = ItemsFor(TheShop().TimeSkipConsumables(), ViewSettings().GetShopSetting().timeSkipSprite);
    if (DialogUtils::HasAutoCollectBusiness()) {
        // The returned card isn't kept, as there is no scrolling to this section.
        AddSection(Title, items);
    } else if (!items.empty()) {
        // Without auto collection the heading stays, but one locked panel takes the place of the
        // cards. With no items even that is left out.
        AddSubTitle(Title);
        _timeskipLockedPrefab.Instantiate(_root->GetObject()).SetName("TimeSkipLocked");
    }
}

void UIShopDialog::LoadBonus() {
    const auto items = ItemsFor(TheShop().IncomeBoostConsumables(), ViewSettings().GetShopSetting().bonusSprite);
    // Null when there are no boosts, which ScrollTo takes as nothing to scroll to.
    _firstBonusItem = AddSection("Permanent Boosts", items);
}

void UIShopDialog::LoadDiamondIAP() {
    // The remote configuration can switch the gem section off; it then gets no heading either.
    if (!VoskClient::VoskConfigCache::Instance().RemoteConfig().misc_config.enable_shop_diamond) return;
    // The temporary list lives until AddSection returns. That is enough, since the cards copy what
    // they need and the span isn't kept.
    _firstCoinItem = AddSection("gems", ItemsFor(TheShop().CoinIaps(), ViewSettings().GetShopSetting().coinSprite));
}

void UIShopDialog::AddSubTitle(std::string_view text) {
    _subTitlePrefab.Instantiate<ShopTitleElement>(_root->GetObject()).Setup(text);
}

Engine::Object* UIShopDialog::AddSection(std::string_view title, Items items) {
    if (items.empty()) return nullptr;
    AddSubTitle(title);
    Engine::Object* firstCard = nullptr;
    // Steps a row at a time, and the last row takes what is left: 7 items give rows of 3, 3 and 1.
    for (size_t first = 0; first < items.size(); first += ItemsPerRow) {
        Engine::Object& row = AddRow(items.subspan(first, std::min(ItemsPerRow, items.size() - first)));
        // A row is never empty here, so it has a first child, which is taken as the section's
        // first card.
        if (!firstCard) firstCard = &row.Child(0);
    }
    return firstCard;
}

Engine::Object& UIShopDialog::AddRow(Items items) {
    auto& row = _storeItemRowPrefab.Instantiate<MiniHorizontalLayoutGroup>(_root->GetObject());
    for (const ShopItemViewModel& item : items) {
        auto& card = _shopItemPrefab.Instantiate<ShopItemView>(row.GetObject());
        card.GetObject().SetName(ObjectName(item));
        card.Setup(item);
    }
    // Arranges the row once its cards are filled, before the outer list is laid out in OnInit.
    row.ReComposition();
    return row.GetObject();
}

void UIShopDialog::ScrollTo(const Engine::Handle<Engine::Object>& item) {
    if (item) _autoScroll->ScrollToFrameImmediately(*item);
}

}  // namespace Velmora

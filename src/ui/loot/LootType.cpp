/*
 * Gives access to the kinds of loot held in the view settings, finds the counter each flies to and
 * turns an amount or a count into sprites. The kinds are handed out by reference and their
 * addresses serve as identity, both as keys for counters and in comparisons, so a copied LootType
 * would match none of them.
 */
#include "ui/loot/LootType.h"

#include <algorithm>

#include "ui/loot/ILootTarget.h"
#include "ui/loot/LootHudManager.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/rewards/LootConfigurationSettings.h"

namespace Velmora {
namespace {

/// A count can come from outside, as the tickets of an offer in the backend's configuration: past this many sprites a
/// burst shows no more, and would only cost memory and time.
constexpr int MostSpritesInABurst = 50;

const LootConfigurationSettings& Settings() {
    return ViewSettings().GetLootConfigurationSettings();
}

}  // namespace

const LootType& LootType::Cash() {
    return Settings().CashType;
}

const LootType& LootType::Coin() {
    return Settings().CoinType;
}

const LootType& LootType::GoldTicket() {
    return Settings().GoldTicketType;
}

const LootType& LootType::CashExpress() {
    return Settings().CashExpressType;
}

const LootType& LootType::GetNumCashType() {
    return Settings().NumCashType;
}

// The kind from GetNumCashType is not among these, so code that walks the list passes it over.
std::array<const LootType*, 4> LootType::AllLootTypes() {
    return {&Cash(), &Coin(), &GoldTicket(), &CashExpress()};
}

const LootType* LootType::GetCurrencyLootType(Currency currency) {
    switch (currency) {
        case Currency::Cash:
            return &Cash();
        case Currency::Coins:
            return &Coin();
        case Currency::GoldTickets:
            return &GoldTicket();
    }
    // Reached only by a value outside the three cases above, so callers should be ready for null.
    return nullptr;
}

void LootType::Describe(Engine::Fields& fields) {
    fields.Required("sprite", _sprite);
    fields.Required("explosionScaleAnimationCurve", _explosionScaleAnimationCurve);
    fields.Required("moveScaleAnimationCurve", _moveScaleAnimationCurve);
    fields.Required("lootItemAlphaCurve", _lootItemAlphaCurve);
}

Engine::Handle<ILootTarget> LootType::GetLootTarget() const {
    const Engine::Object* target = LootHudManager::Instance().GetTarget(*this);
    if (!target) return {};
    // The handle is built from the interface and its object together, as ILootTarget itself is not
    // an engine object.
    return {target->RequireComponent<ILootTarget>(), *target};
}

bool LootType::IsExistLootTarget() const {
    return static_cast<bool>(GetLootTarget());
}

void SpriteRankLootType::LootTypeSpriteRank::Describe(Engine::Fields& fields) {
    fields.Required("minBigAmount", MinBigAmount);
    fields.Required("spriteNum", SpriteNum);
}

void SpriteRankLootType::Describe(Engine::Fields& fields) {
    LootType::Describe(fields);
    fields.Optional("lootSpriteRanks", _lootSpriteRanks);
    fields.Optional("minLootNum", _minLootNum);
    fields.Optional("spriteSize", _spriteSize);
}

std::vector<LootSprite> SpriteRankLootType::GetSprites(const BigNumber& amount) const {
    int count = 0;
    for (const LootTypeSpriteRank& rank : _lootSpriteRanks) {
        // The last match wins, so ranks must be listed by rising minimum. With minimums 0, 100 and
        // 1000 for 3, 5 and 8 sprites, an amount of 250 gives 5.
        if (rank.MinBigAmount <= amount) count = rank.SpriteNum;
    }
    // A count of 0 means that no rank matched, or that the matching one asks for no sprites.
    return GetSprites(count == 0 ? _minLootNum : count);
}

std::vector<LootSprite> SpriteRankLootType::GetSprites(int spriteNum) const {
    // The lower bound matters as well: a negative number cast to size_t would become enormous. So
    // -3 gives no sprites, and 200 gives 50.
    return std::vector(static_cast<size_t>(std::clamp(spriteNum, 0, MostSpritesInABurst)),
                       LootSprite{Sprite(), std::nullopt});
}

}  // namespace Velmora

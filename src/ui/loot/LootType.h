#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/tween/AnimationCurve.h"
#include "foundation/records/Currency.h"

namespace Velmora {

class ILootTarget;

/// One sprite of a burst.
struct LootSprite {
    Engine::Sprite sprite;
    /// The cash to write beside it.
    std::optional<BigNumber> UserData;
};

/// One kind of flying loot. The five kinds are part of `LootConfigurationSettings`, and are told apart by address.
class LootType {
public:
    virtual ~LootType() = default;

    static const LootType& Cash();
    static const LootType& Coin();
    static const LootType& GoldTicket();
    static const LootType& CashExpress();
    /// Cash as a single sprite with its amount.
    static const LootType& GetNumCashType();
    /// The kinds that have a counter of their own.
    static std::array<const LootType*, 4> AllLootTypes();
    static const LootType* GetCurrencyLootType(Currency currency);

    virtual void Describe(Engine::Fields& fields);

    /// The sprites that stand for an amount.
    virtual std::vector<LootSprite> GetSprites(const BigNumber& amount) const = 0;
    virtual std::vector<LootSprite> GetSprites(int spriteNum) const = 0;
    /// At zero, an item takes its sprite's shape.
    virtual Engine::Vec2 SpriteSize() const { return {0, 0}; }

    /// Empty while no counter is registered for this kind.
    Engine::Handle<ILootTarget> GetLootTarget() const;
    bool IsExistLootTarget() const;

    Engine::Sprite Sprite() const { return _sprite; }
    // These run from 0 to 1: the first over the scatter, the others over the flight.
    const Engine::AnimationCurve& ExplosionScaleAnimationCurve() const { return _explosionScaleAnimationCurve; }
    const Engine::AnimationCurve& MoveScaleAnimationCurve() const { return _moveScaleAnimationCurve; }
    const Engine::AnimationCurve& LootItemAlphaCurve() const { return _lootItemAlphaCurve; }

private:
    Engine::Sprite _sprite;
    Engine::AnimationCurve _explosionScaleAnimationCurve;
    Engine::AnimationCurve _moveScaleAnimationCurve;
    Engine::AnimationCurve _lootItemAlphaCurve;
};

/// Shows more sprites for a greater amount.
class SpriteRankLootType : public LootType {
public:
    void Describe(Engine::Fields& fields) override;

    /// Of the ranks that the amount reaches, the one listed last decides.
    std::vector<LootSprite> GetSprites(const BigNumber& amount) const override;
    std::vector<LootSprite> GetSprites(int spriteNum) const override;
    Engine::Vec2 SpriteSize() const override { return _spriteSize; }

private:
    struct LootTypeSpriteRank {
        void Describe(Engine::Fields& fields);

        BigNumber MinBigAmount;
        int SpriteNum = 0;
    };

    std::vector<LootTypeSpriteRank> _lootSpriteRanks;
    int _minLootNum = 1;
    Engine::Vec2 _spriteSize{0, 0};
};

/// Shows one sprite, which carries the amount.
class NumCashType : public LootType {
public:
    std::vector<LootSprite> GetSprites(const BigNumber& amount) const override { return {{Sprite(), amount}}; }
    std::vector<LootSprite> GetSprites(int /*spriteNum*/) const override { return {}; }
};

}  // namespace Velmora

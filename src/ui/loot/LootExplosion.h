#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "ui/loot/LootHudManager.h"
#include "ui/loot/OffsetStore.h"

namespace Velmora {

class ILootTarget;
class LootItemDisplay;

/// One burst of loot: sprites scatter from a point and fly to their counter, one after another. It lives for as long
/// as its tasks in the UI group do. However it ends, it leaves no sprite on screen and no offset behind.
class LootExplosion {
public:
    using Callback = std::function<void()>;
    /// An amount, for which the kind chooses the sprites, or their number.
    using Contents = std::variant<BigNumber, int>;

    struct SpawnParameters {
        Engine::Vec2 position{0, 0};  ///< In world space.
        LootLayer layerId{};
        float delay = 0;
    };

    /// In the order in which they run. None runs once the UI group has been stopped.
    struct Callbacks {
        Callback OnDidCollect{};  ///< The first sprite has landed.
        Callback onLootsSpawned{};
        Callback onExplosionComplete{};  ///< All have landed.
        Callback onAllItemsCollected{};  ///< The offset is cleared.
    };

    /// `groupId` is the offset group to clear at the end, or `NoOffsetGroup`. Without sprites or a counter to fly to,
    /// the burst ends as soon as its delay is over.
    static void Explode(const LootType& lootType, Contents contents, SpawnParameters spawn, int groupId,
                        Callbacks callbacks);

    LootExplosion(const LootType& lootType, int groupId, Callbacks callbacks);
    ~LootExplosion();
    LootExplosion(const LootExplosion&) = delete;
    LootExplosion& operator=(const LootExplosion&) = delete;

private:
    using Burst = std::shared_ptr<LootExplosion>;

    struct Item {
        Engine::Handle<LootItemDisplay> display;
        bool hasTouched = false;
    };

    static Engine::Routine Run(Burst burst, Contents contents, SpawnParameters spawn);
    static Engine::Routine FlyAll(Burst burst, Engine::Vec2 origin);
    static Engine::Routine Fly(Burst burst, size_t index, Engine::Vec2 destination, float flightTime);

    void SpawnItems(const Contents& contents, const SpawnParameters& spawn);
    void SortByDistanceTo(Engine::Vec2 destination);
    void Touch(Item& item);
    void Land(Item& item);
    void ClearOffset();

    const LootType& _lootType;
    int _groupId;
    Callbacks _callbacks;
    Engine::Handle<ILootTarget> _target;
    std::vector<Item> _spawnedItems;
    size_t _landedCount = 0;
    Engine::Subscription _quit;
    bool _isWorldEnding = false;
};

}  // namespace Velmora

/*
 * Plays a burst of loot as cooperating coroutines that share one object through a shared pointer.
 * Run waits out the delay, finds the counter, spawns the sprites and hands over to FlyAll, which
 * starts one Fly task per sprite and polls the landed count until all are in. Because the tasks
 * hold the pointer, stopping their group releases the burst, and its destructor recycles leftover
 * sprites and clears the offset. Spawning and sorting must be finished before the first Fly
 * starts, since each keeps a reference into the item vector.
 */
#include "ui/loot/LootExplosion.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "foundation/tasks/TaskManager.h"
#include "ui/audio/AudioService.h"
#include "ui/effects/AutoMove.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/ILootTarget.h"
#include "ui/loot/LootItemDisplay.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/rewards/LootConfigurationSettings.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

/// Each sprite scatters this many seconds' worth further than the one before.
constexpr float ScatterGrowth = 0.02F;
/// The departures of all sprites are spread over about twice this many seconds.
constexpr float DepartureSpread = 0.2F;
/// In world units.
constexpr float ContactDistance = 0.5F;
constexpr float CollectVolume = 1.95F;

const LootConfigurationSettings& Settings() {
    return ViewSettings().GetLootConfigurationSettings();
}

// Calling an empty std::function would throw, and each callback may be left out.
void Call(const LootExplosion::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void LootExplosion::Explode(const LootType& lootType, Contents contents, SpawnParameters spawn, int groupId,
                            Callbacks callbacks) {
    Burst burst = std::make_shared<LootExplosion>(lootType, groupId, std::move(callbacks));
    TaskManager::StartTask(Run(std::move(burst), contents, spawn), TaskManager::UI_GROUP_ID);
}

// The quit handler captures this, which stays valid because the burst is created in place and
// cannot be copied.
LootExplosion::LootExplosion(const LootType& lootType, int groupId, Callbacks callbacks)
    : _lootType(lootType),
      _groupId(groupId),
      _callbacks(std::move(callbacks)),
      _quit(Engine::World::Current().OnQuit.Subscribe([this] { _isWorldEnding = true; })) {}

LootExplosion::~LootExplosion() {
    if (_isWorldEnding) return;
    for (const Item& item : _spawnedItems) {
        if (item.display) item.display->Recycle();
    }
    ClearOffset();
}

Engine::Routine LootExplosion::Run(Burst burst, Contents contents, SpawnParameters spawn) {
    if (spawn.delay > 0) co_await Engine::Seconds(spawn.delay);

    // Looked up after the delay, so a counter registered in the meantime is still found.
    burst->_target = burst->_lootType.GetLootTarget();
    if (burst->_target) burst->SpawnItems(contents, spawn);
    if (!burst->_spawnedItems.empty()) co_await FlyAll(burst, spawn.position);

    Call(burst->_callbacks.onLootsSpawned);
    Call(burst->_callbacks.onExplosionComplete);
    // Cleared before the last callback, so that a balance displayed from there already includes
    // this loot.
    burst->ClearOffset();
    Call(burst->_callbacks.onAllItemsCollected);
}

Engine::Routine LootExplosion::FlyAll(Burst burst, Engine::Vec2 origin) {
    const bool isCash = &burst->_lootType == &LootType::Cash();
    const AudioSetting& sounds = ViewSettings().GetAudioSetting();
    burst->_target->OnCollectableItemSpawned();
    if (isCash) AudioService::Instance().PlayOneShot(sounds.CashLootSpawn, 1);

    const Engine::Vec2 destination = burst->_target->GetLootTargetWorldRect().Center();
    const float flightTime = LootConfigurationSettings::GetMoveTime(glm::distance(origin, destination));
    // The index decides how late a sprite departs, so the one that scatters nearest to the counter
    // leaves first.
    burst->SortByDistanceTo(destination);
    for (size_t index = 0; index < burst->_spawnedItems.size(); ++index) {
        TaskManager::StartTask(Fly(burst, index, destination, flightTime), TaskManager::UI_GROUP_ID);
    }

    while (burst->_landedCount == 0) co_await Engine::NextFrame();
    if (isCash) AudioService::Instance().PlayOneShot(sounds.CashLootCollect, CollectVolume);
    while (burst->_landedCount < burst->_spawnedItems.size()) co_await Engine::NextFrame();
    // The counter may have gone during the flight, so the handle is tested again.
    if (burst->_target) burst->_target->OnLootFinished();
}

Engine::Routine LootExplosion::Fly(Burst burst, size_t index, Engine::Vec2 destination, float flightTime) {
    Item& item = burst->_spawnedItems[index];
    const LootType& kind = burst->_lootType;
    // With 10 sprites, QuadOut turns 0.02 into 0.0396, so the last one scatters 9 times that,
    // about 0.36 seconds, longer than the first and departs that much later.
    const float step = Engine::Ease::QuadOut(DepartureSpread / static_cast<float>(burst->_spawnedItems.size()));

    AutoMove::Scatter scatter;
    scatter.target = item.display->targetExplosionPosition();
    scatter.duration = Settings().ExplosionDuration + step * static_cast<float>(index);
    scatter.scaleCurve = kind.ExplosionScaleAnimationCurve();

    AutoMove::Flight flight;
    flight.target = destination;
    flight.duration = flightTime;
    flight.speedCurve = Settings().MoveSpeedCurve;
    flight.scaleCurve = kind.MoveScaleAnimationCurve();
    flight.alphaCurve = kind.LootItemAlphaCurve();
    flight.targetWidth = ContactDistance;
    // Both references outlive the flight: burst lives in this coroutine's frame, and item in a
    // vector that no longer changes.
    flight.onColliderEnter = [&burst, &item] { burst->Touch(item); };

    Engine::Routine move = AutoMove::ExplosionLineToWorld(item.display->GetObject(), scatter, flight);
    co_await move;
    burst->Land(item);
}

void LootExplosion::SpawnItems(const Contents& contents, const SpawnParameters& spawn) {
    // The alternative held by the variant picks the overload: an amount goes through the kind's
    // own choice, a number is used as a count.
    const auto sprites = std::visit([this](const auto& wanted) { return _lootType.GetSprites(wanted); }, contents);
    float scatterTime = Settings().ExplosionDuration;
    for (const LootSprite& sprite : sprites) {
        const float distance = Settings().ExplosionMoveSpeed * scatterTime;
        _spawnedItems.push_back(
            {LootItemDisplay::SpawnLootItem(_lootType, sprite, spawn.position, distance, spawn.layerId)});
        scatterTime += ScatterGrowth;
    }
}

void LootExplosion::SortByDistanceTo(Engine::Vec2 destination) {
    std::ranges::sort(_spawnedItems, {}, [destination](const Item& item) {
        return glm::distance(item.display->targetExplosionPosition(), destination);
    });
}

void LootExplosion::Touch(Item& item) {
    // Contact and landing both come here, so the flag limits the counter to one DidCollect per
    // sprite.
    if (std::exchange(item.hasTouched, true)) return;
    if (_target) _target->DidCollect();
}

void LootExplosion::Land(Item& item) {
    ++_landedCount;
    // Emptying the handle keeps the destructor from recycling this display a second time, when the
    // pool may already have lent it to another burst.
    if (const auto display = std::exchange(item.display, nullptr)) display->Recycle();
    // Covers a sprite that ended its flight without making contact.
    Touch(item);
    if (_landedCount == 1) Call(_callbacks.OnDidCollect);
}

void LootExplosion::ClearOffset() {
    // Taking the id out means that a second call, such as the destructor's after a normal end,
    // passes NoOffsetGroup and clears nothing.
    const int groupId = std::exchange(_groupId, NoOffsetGroup);
    if (&_lootType == &LootType::CashExpress()) {
        LootOffsetService::Instance().ClearLootOffset(groupId);
    } else {
        CurrencyOffsetService::Instance().ClearCurrencyOffset(groupId);
    }
}

}  // namespace Velmora

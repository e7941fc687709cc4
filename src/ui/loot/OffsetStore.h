#pragma once

#include <map>
#include <span>

#include "engine/core/Event.h"
#include "foundation/records/UserData.h"

namespace Velmora {

/// The id of no group of offsets.
inline constexpr int NoOffsetGroup = -1;

/// Amounts that are granted but still flying to their counter. Each lies in a group, which whoever added it clears by
/// its id. Nothing is saved. `Key` says what an amount is of.
template <class Key>
class OffsetStore {
public:
    /// From here on a prestige reset drops every group, without an event.
    void Initialize() {
        _ascensionStarted = Player().OnAscensionStarted.Subscribe([this] { HandleAscensionStarted(); });
    }

protected:
    /// Carries the key and `isClear`: false for an amount added, true for groups removed.
    Engine::Event<Key, bool> _onChanged;

    int Add(Key key, const CurrencyAmount& amount, int existingGroupId) {
        const int groupId = existingGroupId == NoOffsetGroup ? TakeFreeGroupId() : existingGroupId;
        const auto [group, isNew] = _offsets.try_emplace(groupId, Offset{key, AsNumber(amount)});
        if (!isNew) group->second.amount.Add(AsNumber(amount));
        _onChanged.Raise(key, false);
        return groupId;
    }

    BigNumber Sum(Key key) const {
        BigNumber sum;
        for (const auto& [groupId, offset] : _offsets) {
            if (offset.key == key) sum.Add(offset.amount);
        }
        return sum;
    }

    void Clear(int groupId) {
        const auto group = _offsets.find(groupId);
        if (group != _offsets.end()) Clear(group->second.key, {&groupId, 1});
    }

    void Clear(Key key, std::span<const int> groupIds) {
        for (const int groupId : groupIds) _offsets.erase(groupId);
        _onChanged.Raise(key, true);
    }

    void ClearAll(std::span<const Key> announced) {
        _offsets.clear();
        for (const Key key : announced) _onChanged.Raise(key, true);
    }

private:
    static constexpr int GroupIdCount = 65536;

    struct Offset {
        Key key;
        BigNumber amount;
    };

    static BigNumber AsNumber(const CurrencyAmount& amount) {
        return std::visit([](auto value) { return BigNumber(value); }, amount);
    }

    int TakeFreeGroupId() {
        int groupId = _nextGroupId;
        while (_offsets.contains(groupId)) ++groupId;
        _nextGroupId = (groupId + 1) % GroupIdCount;
        return groupId;
    }

    void HandleAscensionStarted() {
        _nextGroupId = 0;
        _offsets.clear();
    }

    std::map<int, Offset> _offsets;
    int _nextGroupId = 0;
    Engine::Subscription _ascensionStarted;
};

}  // namespace Velmora

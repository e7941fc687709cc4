#pragma once

/// Map operations that never fail. A null value (a pointer, an optional, a handle) is not stored, except by `Update`.
namespace VoskUnityAdsHelper::SafeDictionaryExtension {

template <class Value>
bool IsNull(const Value& value) {
    if constexpr (requires { *value; }) return !value;
    return false;
}

template <class Map>
typename Map::mapped_type SafeGetValue(const Map& map, const typename Map::key_type& key,
                                       typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

/// Keeps an entry that is there. True when it added one.
template <class Map>
bool SafeAdd(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    return !IsNull(value) && map.try_emplace(key, value).second;
}

template <class Map>
void Update(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    map.insert_or_assign(key, value);
}

template <class Map>
bool SafeSet(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    if (IsNull(value)) return false;
    Update(map, key, value);
    return true;
}

template <class Map>
void SafeRemove(Map& map, const typename Map::key_type& key) {
    map.erase(key);
}

}  // namespace VoskUnityAdsHelper::SafeDictionaryExtension

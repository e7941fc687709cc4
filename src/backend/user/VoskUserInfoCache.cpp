/*
 * Keeps the current user in memory and a JSON copy in the preferences, from which the next run
 * starts. New records enter through ReloadUser, either directly or as JSON through setUser and
 * userCardClaimed, and subscribers are told afterwards. A record without an id is ignored there,
 * so it cannot displace a known user.
 */
#include "backend/user/VoskUserInfoCache.h"

#include "backend/device/VoskDeviceCommonInfoFetcher.h"
#include "backend/network/SecretMasking.h"
#include "engine/fields/Json.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace VoskClient {
namespace {

namespace DeviceInfo = VoskDeviceInfo::VoskDeviceCommonInfoFetcher;
namespace Log = Platform::Log;
using Platform::Preferences;
using Platform::Use;
using VoskUnityNetwork::MaskBody;

/// An empty id is no id: as a path segment it would leave the user out of the route of every request.
bool HasId(const VoskUser& user) {
    return user.user_id && !user.user_id->empty();
}

VoskUser ReadStoredUser() {
    const std::string text = Use<Preferences>().GetString(VoskUserInfoCache::UNITY_LOCAL_SAVED_USER_INFO_KEY);
    try {
        return text.empty() ? VoskUser() : Engine::FromJson<VoskUser>(text);
    } catch (const Engine::FieldError& error) {
        // Unreadable text is treated like none: the player starts as a user without an id.
        Log::Warning("deserilize local user info exception {}", error.what());
        return {};
    }
}

VoskUser FindLocalUser() {
    VoskUser user = ReadStoredUser();
    // Turns an empty id into an absent one, because ReloadUser tells the first user by the absence
    // of an id.
    if (!HasId(user)) user.user_id.reset();
    if (!user.name) user.name = DeviceInfo::DeviceSavedUserName();
    // The device's country replaces the stored one at each start, while the name is only filled in
    // when missing.
    user.country_code = DeviceInfo::CountryCode();
    return user;
}

}  // namespace

VoskUserInfoCache::VoskUserInfoCache() : _currentUser(FindLocalUser()) {}

void VoskUserInfoCache::ReloadUser(const std::optional<VoskUser>& user) {
    if (!user || !HasId(*user)) return;
    // Both comparisons need the old user, so they come before the assignment.
    const bool isFirst = !_currentUser.user_id;
    const bool coinsChanged = user->coins != _currentUser.coins;
    _currentUser = *user;
    Use<Preferences>().SetString(UNITY_LOCAL_SAVED_USER_INFO_KEY, Engine::ToJson(_currentUser));

    // The new user is already cached and stored here, so handlers can read it. The first load is
    // announced ahead of the general reload.
    if (isFirst) OnUserFirstLoaded.Raise();
    OnUserReLoaded.Raise();
    if (coinsChanged) OnCoinsChanged.Raise();
}

void VoskUserInfoCache::UpdateCoinsInfo(const std::optional<VoskUser>& user) {
    // Takes over the balance alone, so the record needs no id here.
    if (!user || user->coins == _currentUser.coins) return;
    _currentUser.coins = user->coins;
    OnCoinsChanged.Raise();
}

void VoskUserInfoCache::DeleteUserFromDevice() {
    Use<Preferences>().DeleteKey(UNITY_LOCAL_SAVED_USER_INFO_KEY);
    Use<Preferences>().Save();
    // The id is gone after this, so the next ReloadUser counts as a first load again. No event is
    // raised.
    _currentUser = FindLocalUser();
}

std::string VoskUserInfoCache::setUser(std::string_view json) {
    Log::Info("Did Set User {}", MaskBody(json));
    ReloadUser(Engine::FromJson<VoskUser>(json));
    return "complete";
}

std::string VoskUserInfoCache::userCardClaimed(std::string_view json) {
    Log::Info("Did Claim card, User {}", MaskBody(json));
    ReloadUser(Engine::FromJson<VoskUser>(json));
    // Comes after the reload, so handlers find the updated user.
    OnUserClaimCard.Raise();
    return "complete";
}

}  // namespace VoskClient

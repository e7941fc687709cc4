#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/user/VoskUser.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace VoskClient {

/// Keeps the backend's user record across launches, so that requests can name the user even before the sign-in.
class VoskUserInfoCache : public Engine::Singleton<VoskUserInfoCache> {
public:
    static constexpr std::string_view UNITY_LOCAL_SAVED_USER_INFO_KEY = "unity_local_user_info";

    VoskUserInfoCache();

    /// A change made through this stays in memory: only ReloadUser stores.
    VoskUser& CurrentUser() { return _currentUser; }
    /// The current user's id; empty while there is none.
    std::string UserId() const { return _currentUser.user_id.value_or(""); }

    /// Replaces and stores the record. An absent user, or one without an id or with an empty one, is ignored.
    void ReloadUser(const std::optional<VoskUser>& user);
    /// Takes over the coins alone, in memory.
    void UpdateCoinsInfo(const std::optional<VoskUser>& user);
    /// The next sign-in starts afresh.
    void DeleteUserFromDevice();

    // These reload from JSON text and answer "complete". They throw Engine::FieldError for a text that does not fit.
    std::string setUser(std::string_view json);
    std::string userCardClaimed(std::string_view json);

    /// The user got an id for the first time.
    Engine::Event<> OnUserFirstLoaded;
    Engine::Event<> OnUserReLoaded;
    Engine::Event<> OnCoinsChanged;
    Engine::Event<> OnUserClaimCard;

private:
    VoskUser _currentUser;
};

}  // namespace VoskClient

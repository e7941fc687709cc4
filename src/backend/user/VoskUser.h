#pragma once

#include <optional>
#include <string>

namespace Engine {
class Fields;
}

namespace VoskClient {

/// The player as the backend knows them.
struct VoskUser {
    std::optional<std::string> user_id;  ///< Absent until the backend has assigned one.
    std::optional<std::string> name;
    std::optional<std::string> user_name;
    int coins = 0;  ///< The backend's own balance, not the game's diamonds.
    std::optional<std::string> country_code;
    std::optional<std::string> email;
    std::optional<std::string> device_token;
    std::optional<std::string> ut;  ///< The user type; see TrackService::SetUserType.
    int first_signup_user = 0;
    std::optional<std::string> custom_group;
    int vip_user = 0;
    int timezone = 0;
    std::optional<std::string> category;

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient

/*
 * Ties each member of the user record to its field name. VoskUserInfoCache uses the same mapping
 * for the backend's JSON and for the copy in the preferences, so renaming a field also cuts off
 * values already stored on devices.
 */
#include "backend/user/VoskUser.h"

#include "engine/fields/Fields.h"

namespace VoskClient {

void VoskUser::Describe(Engine::Fields& fields) {
    fields.Optional("user_id", user_id);
    fields.Optional("name", name);
    fields.Optional("user_name", user_name);
    fields.Optional("coins", coins);
    fields.Optional("country_code", country_code);
    fields.Optional("email", email);
    fields.Optional("device_token", device_token);
    fields.Optional("ut", ut);
    fields.Optional("first_signup_user", first_signup_user);
    fields.Optional("custom_group", custom_group);
    fields.Optional("vip_user", vip_user);
    fields.Optional("timezone", timezone);
    fields.Optional("category", category);
}

}  // namespace VoskClient

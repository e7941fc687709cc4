/*
 * Maps the backend's answers to structs: each Describe ties JSON keys to members through the
 * Fields object it is given. The server time is the one required field and is checked for range
 * when read; the other fields are optional. A derived record describes its base first, so the keys
 * of both sit in one JSON object.
 */
#include "backend/client/AccountRecords.h"

#include <fmt/core.h>

#include "engine/fields/Fields.h"
#include "platform/time/Time.h"

namespace VoskClient {
namespace {

/// A time in 1970 comes from a zero, or from seconds sent for milliseconds.
bool IsUsableServerTime(std::chrono::milliseconds sinceEpoch) {
    constexpr auto Latest = std::chrono::floor<std::chrono::milliseconds>(Platform::MaxDateTime.time_since_epoch());
    // The lower bound is 31,556,952,000 ms. A present-day time in seconds, such as 1,700,000,000,
    // would be about 20 days as milliseconds and is refused.
    return sinceEpoch >= std::chrono::years(1) && sinceEpoch <= Latest;
}

}  // namespace

void SyncTimeAPIOutput::Describe(Engine::Fields& fields) {
    fields.Required("utc_time", utc_time);
    // Checked only when reading, so a record whose time is still zero does not fail here when it
    // is written.
    if (fields.Reading() && !IsUsableServerTime(std::chrono::milliseconds(utc_time))) {
        fields.Fail("utc_time is out of range");
    }
}

// An absent value prints as nothing, so a missing price gives "price:,receipt:". packageName and
// purchaseToken are left out.
std::string VoskIAPProductInfo::ToString() const {
    return fmt::format("sku:{},productId:{},transactionId:{},price:{},receipt:{}", sku.value_or(""),
                       productId.value_or(""), transactionId.value_or(""), price.value_or(""),
                       base64Receipt.value_or(""));
}

void LoginAPOutput::Describe(Engine::Fields& fields) {
    // Describe is not virtual and this one hides the base's. Without the call, utc_time would be
    // neither read nor checked, and a login answer lacking it would parse.
    SyncTimeAPIOutput::Describe(fields);
    fields.Optional("user", user);
    fields.Optional("remote_config", remote_config);
}

void UpdateCurrentUserAPIOutput::Describe(Engine::Fields& fields) {
    fields.Optional("user", user);
}

void VoskShopPurchasedItem::Describe(Engine::Fields& fields) {
    fields.Optional("property_id", property_id);
    fields.Optional("apply_type", apply_type);
    fields.Optional("desc", desc);
    fields.Optional("remain_time", remain_time);
    fields.Optional("expired_timestamp", expired_timestamp);
}

void VoskShopPurchaseAPIOutput::Describe(Engine::Fields& fields) {
    fields.Optional("user", user);
    fields.Optional("user_package", user_package);
}

void DeductCoinsOutput::Describe(Engine::Fields& fields) {
    fields.Optional("user", user);
    fields.Optional("error_code", error_code);
    fields.Optional("error_msg", error_msg);
}

void VideoBonusOutput::Describe(Engine::Fields& fields) {
    DeductCoinsOutput::Describe(fields);
    fields.Optional("reward", reward);
}

}  // namespace VoskClient

/*
 * Holds the lookups that turn a business id into its entry or its icon, and names the fields they
 * read. GetIconSpriteById settles the two special ids and passes the rest down to the search in
 * GetBusinessSettingById.
 */
#include "ui/settings/businesses/BusinessViewSetting.h"

#include <algorithm>

#include "foundation/tables/BusinessConfigs.h"

namespace Velmora {
namespace {

constexpr int AngelIconId = 0;

}  // namespace

void BusinessViewSetting::Describe(Engine::Fields& fields) {
    fields.Required("AngelIconSprite", AngelIconSprite);
    fields.Required("BusinessAllIconSprite", BusinessAllIconSprite);
    fields.Required("businesses", businesses);
}

void BusinessViewItemSetting::Describe(Engine::Fields& fields) {
    fields.Required("id", id);
    fields.Required("sprite", sprite);
    fields.Required("icon", icon);
}

const BusinessViewItemSetting* BusinessViewSetting::GetBusinessSettingById(int id) const {
    const auto found = std::ranges::find(businesses, id, &BusinessViewItemSetting::id);
    return found == businesses.end() ? nullptr : &*found;
}

Engine::Sprite BusinessViewSetting::GetBusinessIconSpriteById(int businessId) const {
    const BusinessViewItemSetting* business = GetBusinessSettingById(businessId);
    // An id without an entry gives a default-constructed sprite, so callers need no null check.
    return business ? business->icon : Engine::Sprite();
}

Engine::Sprite BusinessViewSetting::GetIconSpriteById(int id) const {
    // The special ids are tested before the table, so an entry with id 0 or 99 is never reached
    // through this method.
    if (id == AngelIconId) return AngelIconSprite;
    if (id == AllBusinessesId) return BusinessAllIconSprite;
    return GetBusinessIconSpriteById(id);
}

}  // namespace Velmora

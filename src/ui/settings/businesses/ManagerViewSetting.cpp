/*
 * Builds a sprite name from a manager's id and looks the portrait up by that name.
 */
#include "ui/settings/businesses/ManagerViewSetting.h"

#include "foundation/numbers/NumberText.h"

namespace Velmora {

void ManagerViewSetting::Describe(Engine::Fields& fields) {
    fields.Required("portraitName", portraitName);
}

Engine::Sprite ManagerViewSetting::GetManagerSpriteById(int id) const {
    // With a portraitName of "head_{0}", id 7 asks for "head_7".
    return Engine::Sprite::Find(FormatText(portraitName, id));
}

}  // namespace Velmora

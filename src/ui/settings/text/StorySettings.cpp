/*
 * Ties the two lists of story pages, and each page's picture and dialogue key, to the names they
 * are stored under.
 */
#include "ui/settings/text/StorySettings.h"

namespace Velmora {

void StorySettings::Describe(Engine::Fields& fields) {
    fields.Required("GameBeginStoryConfigs", GameBeginStoryConfigs);

    fields.Required("ClaimStoryConfigs", ClaimStoryConfigs);
}

void StoryConfig::Describe(Engine::Fields& fields) {
    fields.Required("picture", StoryCharacterSprite);
    fields.Required("dialogue", StoryDialogueContentKey);
}

}  // namespace Velmora

#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {

/// One page of a story.
struct StoryConfig {
    Engine::Sprite StoryCharacterSprite;
    TextKey StoryDialogueContentKey;

    const std::string& StoryDialogueContent() const { return StoryDialogueContentKey.English(); }

    void Describe(Engine::Fields& fields);
};

/// The pages of the two stories.
struct StorySettings {
    // The opening.
    std::vector<StoryConfig> GameBeginStoryConfigs;

    // The escape.
    std::vector<StoryConfig> ClaimStoryConfigs;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora

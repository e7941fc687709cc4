#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

struct GuideCharacterDialogueNode;

/// The overlay's two speakers and their speech boxes.
class GuideDialogueView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the first line; the step has to outlast its showing. True when a speaker comes in.
    bool Show(const GuideCharacterDialogueNode& step);
    /// False when the last line was showing.
    bool NextLine();
    /// Lets whoever is speaking slide away; false when nobody is.
    bool PlayExit();
    void Hide();
    bool IsShowing() const { return _curCharacterDialogueNode != nullptr; }

private:
    struct Side {
        Engine::Handle<Engine::Image> characterImage;
        Engine::Handle<Engine::Object> contentRoot;
        Engine::Handle<Engine::Text> contentTMP;
        Engine::Handle<Engine::Animator> characterAnimator;

        void Describe(Engine::Fields& fields);
        bool PlayExit(std::string_view state) const;
    };

    bool ShowPortrait(const Side& side, int characterId) const;
    void ShowLine();

    Side _left;
    Side _right;
    /// By character id.
    std::vector<Engine::Sprite> _characterDialogueSprites;
    /// Shown while the dialogue waits for a tap.
    Engine::Handle<Engine::Object> _tapHint;

    const GuideCharacterDialogueNode* _curCharacterDialogueNode = nullptr;
    size_t _curCharacterDialogueIndex = 0;
};

}  // namespace Velmora

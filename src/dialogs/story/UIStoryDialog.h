#pragma once

#include "dialogs/story/StoryDialogBase.h"

namespace Velmora {

/// The opening story. It is told at every start until the player has seen its end.
class UIStoryDialog : public StoryDialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnPageShown(int index) override;
    void OnPageTurned(int index) override;

    Engine::Handle<Engine::Text> _tapTMP;
};

}  // namespace Velmora

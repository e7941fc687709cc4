#pragma once

#include "dialogs/story/StoryDialogBase.h"

namespace Velmora {

/// The story of the escape.
class UIClaimStoryDialog : public StoryDialogBase {
private:
    void OnPageShown(int index) override;
};

}  // namespace Velmora

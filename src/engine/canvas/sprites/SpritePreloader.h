#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Has the pages of the images below it decoded on other threads as it starts. Those images then show a frame or two
/// late, instead of holding up the frame in which they first appear.
class SpritePreloader : public Component {
private:
    void OnStart() override;
};

}  // namespace Engine

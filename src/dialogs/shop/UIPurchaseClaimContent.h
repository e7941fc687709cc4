#pragma once

#include <string_view>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

/// An offer's picture over a sentence: the question before a purchase, or its result.
class UIPurchaseClaimContent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Setup(std::string_view descStr, Engine::Sprite iconSprite);

private:
    Engine::Handle<Engine::Text> _desc;
    Engine::Handle<Engine::Image> _icon;
};

}  // namespace Velmora

/*
 * On start, preloads the sprites of the active images that its object's search finds; Preload
 * ignores an empty sprite.
 */
#include "engine/canvas/sprites/SpritePreloader.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<SpritePreloader> registered;

}  // namespace

void SpritePreloader::OnStart() {
    GetObject().ForEachComponent<Image>(Search::ActiveOnly, [](const Image& image) { image.GetSprite().Preload(); });
}

}  // namespace Engine

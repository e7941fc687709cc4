/*
 * Registers the hit area as a component; its behaviour is in the header.
 */
#include "engine/canvas/HitArea.h"

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<HitArea> registered;

}  // namespace
}  // namespace Engine

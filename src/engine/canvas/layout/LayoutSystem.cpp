#include "engine/canvas/layout/LayoutSystem.h"

#include "engine/canvas/layout/LayoutController.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// A change moves one level up or down the hierarchy with each pass at worst. The limit ends a quarrel.
constexpr int MaxPasses = 16;

}  // namespace

LayoutSystem::LayoutSystem() : _everyFrame(World::Current().OnFrameEnd.Subscribe([this] { Settle(); })) {}

void LayoutSystem::Settle() {
    bool busy = true;
    for (int pass = 0; busy && pass < MaxPasses; ++pass) {
        busy = false;
        for (LayoutController* controller : _controllers) {
            if (controller->Refresh()) busy = true;
        }
    }
}

}  // namespace Engine

/*
 * Looks the viewer up in the current world on each call, and does nothing without one.
 */
#include "debug/console/GMHelper.h"

#include "debug/console/LogViewer.h"
#include "engine/scene/World.h"

namespace Velmora::GMHelper {

void ShowConsole() {
    if (auto* viewer = Engine::World::Current().FindComponent<LogViewer>()) viewer->Show();
}

}  // namespace Velmora::GMHelper

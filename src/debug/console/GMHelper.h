#pragma once

namespace Velmora::GMHelper {

/// Opens the log viewer, if the debug scene is loaded.
void ShowConsole();

}  // namespace Velmora::GMHelper

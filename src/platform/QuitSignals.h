#pragma once

/// SIGINT, SIGTERM and SIGHUP as a request to quit that the main loop can honour in its own time.
namespace Platform::QuitSignals {

/// From now on these signals no longer end the process.
void Catch();

bool Received();

}  // namespace Platform::QuitSignals

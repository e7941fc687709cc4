#pragma once

#include <cstdint>

/// Frame time: it stands still within a frame and while the app is paused. Animations run on it; the rules of the game
/// run on the calendar clock instead.
namespace Engine::Time {

/// The longest step that `Delta` reports, so that one slow frame does not make animations jump.
constexpr float MaxDelta = 1.0F / 3;

/// Seconds since the previous frame, at most `MaxDelta`.
float Delta();
/// Seconds since the previous frame, as they were.
float UnscaledDelta();
/// The sum of every `Delta` so far.
double Now();
/// The sum of every `UnscaledDelta` so far.
double RealNow();
/// The number of frames begun so far.
std::int64_t FrameCount();

/// For `World`.
void BeginFrame(double elapsedSeconds);
void Reset();

}  // namespace Engine::Time

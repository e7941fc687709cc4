#pragma once

#include <string_view>

#include "support/game/Game.h"

// What a player does in many scenarios.
namespace Testing {

void SkipTheStory(Game& game);

/// Waits until the tutorial asks for a tap, and gives it. False when no tutorial is running any more.
bool TapWhatItPointsAt(Game& game);
void FollowTheTutorials(Game& game);

bool IsCashInFlight();
/// Collects what the absence has earned, and waits for it to land.
void ComeBackAfter(Game& game, Platform::TimeSpan absence);

/// Until a video could be shown.
void AwaitVideo(Game& game);
/// Until the video that is showing has ended.
void FinishVideo(Game& game);
/// Both, with the double tap of an impatient player in between.
void WatchVideo(Game& game, std::string_view button);

}  // namespace Testing

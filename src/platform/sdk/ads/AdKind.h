#pragma once

namespace Platform {

/// The kinds of ad that a network's SDK may serve.
///
/// Each SDK in this folder is a service that is called on the main thread. It never calls back inside a call, and every
/// callback given to it must be set. While a video or an interstitial is on screen the game is paused, and it is
/// resumed before the close is reported.
enum class AdKind { Video, Interstitial, Banner };

}  // namespace Platform

#pragma once

#include <memory>

namespace Simulated {

/// Everything that stands in for the world outside the machine: the local backend, and the ad networks, store,
/// analytics and device behind platform/sdk/. Each is provided for as long as this lives. It is made after the
/// platform's own services and before the game, and outlives the game.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Called on the main thread before each frame, for stand-ins that act when the clock reaches some time.
    void Update();
    /// Called on the main thread after each frame's update, before it is drawn. The device answers there what the frame
    /// asked of it, as a phone's system does while a frame is drawn.
    void UpdateAfterFrame();

private:
    struct StandIns;
    std::unique_ptr<StandIns> _standIns;
};

}  // namespace Simulated

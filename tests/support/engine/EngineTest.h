#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/World.h"
#include "support/PlatformTest.h"

namespace Testing {

/// The platform's services and an empty world, which steps at 60 frames a second on the manual clock.
class EngineTest : public PlatformTest {
protected:
    ~EngineTest() override;

    Engine::World& GetWorld() { return *_world; }

    /// Builds a template that is given as text and puts it into the world.
    Engine::Object& Build(std::string_view xml);

    /// Writes a file that hides the shipped asset of that path ("CSV/Units.csv") for the rest of the test.
    void WriteAsset(std::string_view path, std::string_view content);

    /// Before each frame, other threads' jobs and requests are allowed to finish.
    void Step(int frames = 1);
    void Wait(double seconds);
    void Wait(Platform::TimeSpan span);

    /// Ends the world and its singletons, as quitting does, and begins another over the same files and clock.
    void RestartWorld();

    /// For a fixture whose own members have to outlive the world: call it from the destructor.
    void EndWorld();

    virtual void BeforeFrame() {}

private:
    std::optional<Engine::World> _world{std::in_place};
    bool _hasOwnAssets = false;
};

}  // namespace Testing

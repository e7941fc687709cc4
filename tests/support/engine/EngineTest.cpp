/*
 * Runs a world frame by frame on the manual clock. Jobs and requests are finished before each
 * frame, so results do not depend on how fast threads or the network are.
 */
#include "support/engine/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "platform/PendingWork.h"
#include "platform/time/FrameTime.h"

namespace Testing {

// Ends the world while the base's services and folder still exist, as its remaining jobs may use
// them.
EngineTest::~EngineTest() {
    EndWorld();
}

Engine::Object& EngineTest::Build(std::string_view xml) {
    return _world->Persistent().Adopt(Engine::Templates::Instance().Build(xml));
}

void EngineTest::WriteAsset(std::string_view path, std::string_view content) {
    folder.Write("assets/" + std::string(path), content);
    // The exchange mounts the folder only on the first write.
    if (!std::exchange(_hasOwnAssets, true)) Engine::Assets::Instance().Mount(folder / "assets");
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Platform::PendingWork::WaitForAll();
        http.WaitForAnswers();
        // The clock moves first, so that the completions and the world's step both see the new
        // frame's time.
        clock.Advance(Platform::FrameTime);
        BeforeFrame();
        http.Update();
        _world->Step(Platform::ToSeconds(Platform::FrameTime));
    }
}

void EngineTest::Wait(double seconds) {
    Wait(std::chrono::round<Platform::TimeSpan>(std::chrono::duration<double>(seconds)));
}

void EngineTest::Wait(Platform::TimeSpan span) {
    Step(static_cast<int>(Platform::FramesIn(span)));
}

// The assets are mounted again for the new world, but only if the test wrote some.
void EngineTest::RestartWorld() {
    EndWorld();
    _world.emplace();
    if (_hasOwnAssets) Engine::Assets::Instance().Mount(folder / "assets");
}

void EngineTest::EndWorld() {
    _world.reset();
    Platform::PendingWork::WaitForAll();
}

}  // namespace Testing

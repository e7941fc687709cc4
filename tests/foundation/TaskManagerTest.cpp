/*
 * Runs small coroutines through the task manager and counts how far they get when their tasks are
 * stopped, restarted, dropped from inside or paused. Count adds one to the caller's counter before
 * each frame it waits for. The counters are reached by pointer, so they have to outlive the
 * routines.
 */
#include <vector>

#include "foundation/tasks/TaskManager.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using Tasks = Testing::EngineTest;

Engine::Routine Count(int* steps, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ++*steps;
        co_await Engine::NextFrame();
    }
}

Engine::Routine StopAndDrop(Task* own, int* steps, int framesFirst) {
    co_await Count(steps, framesFirst);
    (*own)->Stop();
    own->reset();
    co_await Count(steps, 100);
}

TEST_F(Tasks, StoppingAGroupEndsItsTasksAndNoOthers) {
    int inGroup = 0;
    int outside = 0;
    const Task kept = TaskManager::StartTask(Count(&inGroup, 10), TaskManager::UI_GROUP_ID);
    TaskManager::StartTask(Count(&inGroup, 10), TaskManager::UI_GROUP_ID);
    TaskManager::StartTask(Count(&outside, 10));
    Step();
    TaskManager::StopAllTasksInGroup(TaskManager::UI_GROUP_ID);
    TaskManager::StopAllTasksInGroup("unknown");
    Step(20);
    // Two tasks at two counts each make four; the twenty later frames add nothing to them.
    EXPECT_EQ(inGroup, 4);
    EXPECT_EQ(outside, 10);
    EXPECT_TRUE(kept->Running());
}

TEST_F(Tasks, AStoppedTaskIsSilentAndGoesOnWhenStartedAgain) {
    int steps = 0;
    std::vector<bool> finishes;
    const Task task = TaskManager::CreateTask(Count(&steps, 3));
    const Engine::Subscription finished = task->Finished.Subscribe([&](bool manual) { finishes.push_back(manual); });
    task->Start();
    task->Start();
    task->Stop();
    Step(5);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(finishes.empty());

    task->Start();
    Step(5);
    EXPECT_EQ(steps, 3);
    // There is one report in all, and it says true even though the restarted routine ran to its
    // end.
    EXPECT_EQ(finishes, std::vector{true});
    EXPECT_FALSE(task->Running());
}

TEST_F(Tasks, ARoutineMayStopAndDropItsOwnTask) {
    // With 0 the first Count returns without waiting, so the task drops itself in its first run;
    // with 2 it does so after some frames.
    for (const int framesFirst : {0, 2}) {
        int steps = 0;
        Task task;
        task = TaskManager::CreateTask(StopAndDrop(&task, &steps, framesFirst));
        task->Start();
        Step(10);
        EXPECT_LE(steps, framesFirst + 1);
        EXPECT_EQ(Engine::RoutineRunner::LiveCount(), 0u);
    }
}

TEST_F(Tasks, PausingOnlyHoldsTheStart) {
    int steps = 0;
    const Task task = TaskManager::CreateTask(Count(&steps, 5));
    TaskManager::Pause();
    task->Start();
    EXPECT_FALSE(task->Running());
    TaskManager::Resume();

    // This task is never resumed, yet it counts once in each of the two frames.
    task->Pause();
    task->Start();
    EXPECT_EQ(steps, 0);
    Step(2);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace Velmora

/*
 * Waits for jobs again after each round of answers, since completions may start new ones.
 */
#include "support/PlatformTest.h"

#include "platform/PendingWork.h"

namespace Testing {

void PlatformTest::Settle() {
    Platform::PendingWork::WaitForAll();
    while (!http.Idle()) {
        http.WaitForAnswers();
        http.Update();
        Platform::PendingWork::WaitForAll();
    }
}

}  // namespace Testing

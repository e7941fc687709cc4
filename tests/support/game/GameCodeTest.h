#pragma once

#include "simulated/Services.h"
#include "support/engine/EngineTest.h"

namespace Testing {

/// For game code that talks to the backend or an SDK: an empty world with the simulated services beside the
/// platform's. The game is not booted. Code that needs neither is quicker to test with EngineTest.
class GameCodeTest : public EngineTest {
protected:
    ~GameCodeTest() override { EndWorld(); }

    void BeforeFrame() override { simulated.Update(); }

    Simulated::Services simulated;
};

}  // namespace Testing

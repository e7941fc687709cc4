/*
 * Plays particle effects built from XML in a test world and compares the count of live particles
 * with what rate, lifetime and speed predict.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/Allocations.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    ParticleSystem& Make(std::string_view attributes) {
        constexpr auto Effect = R"(<Object name="Effect"><ParticleSystem sprites="Common/fx-dot" {}/></Object>)";
        return Build(fmt::format(Effect, attributes)).RequireComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstLivesOutItsLifetimeAndPlaysAgainWhenReused) {
    // The burst asks for 30 particles but maxParticles caps it at 12. The longest life is 1
    // second, so none is left after 1.1 seconds.
    ParticleSystem& system = Make(R"(burst="30" maxParticles="12" duration="0.1" lifetime="0.5 1")");
    Wait(0.4);
    EXPECT_EQ(system.ParticleCount(), 12u);
    Wait(0.7);
    EXPECT_FALSE(system.IsPlaying());

    system.SetActive(false);
    system.SetActive(true);
    Step();
    EXPECT_EQ(system.ParticleCount(), 12u);
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsSpeedWithoutAllocatingUntilItIsTurnedOff) {
    ParticleSystem& system = Make(R"(rate="20" loop="true" lifetime="5")");
    system.SetSimulationSpeed(2);
    Step();
    const size_t before = Testing::AllocationCount();
    for (int i = 0; i < 74; ++i) GetWorld().Step(1.0 / 60);
    EXPECT_EQ(Testing::AllocationCount(), before);
    // 74 steps at double speed are about 2.5 simulated seconds, or 50 particles at rate 20, and
    // none has reached its age of 5 yet.
    EXPECT_NEAR(system.ParticleCount(), 50, 1);

    system.SetLoop(false);
    Wait(1);
    // A running loop would add 40 in these two simulated seconds; 10 more means that emission
    // ended partway.
    EXPECT_NEAR(system.ParticleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, PausingReachesTheSystemsBelowAndOutlastsHiding) {
    ParticleSystem& root = Make("");
    ParticleSystem& below = Make(R"(rate="10" loop="true" prewarm="true" lifetime="2")");
    below.GetObject().SetParent(root.GetObject());
    root.Pause();
    root.SetActive(false);
    root.SetActive(true);
    Wait(1);
    EXPECT_EQ(below.ParticleCount(), 0u);
    root.Play();
    Step();
    // Prewarm fills it at once to its steady count, rate 10 times lifetime 2.
    EXPECT_NEAR(below.ParticleCount(), 20, 1);
}

}  // namespace
}  // namespace Engine

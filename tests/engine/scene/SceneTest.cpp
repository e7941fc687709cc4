/*
 * Checks objects, components and singletons by letting their hooks write to one shared journal and
 * comparing it with the expected order of calls. Components are attached to objects under the
 * world's persistent root, and a step of zero seconds is enough to run frame hooks and carry out
 * pending destruction. The fixture holds the world in an optional, so a test can end it and begin
 * another within one run.
 */
#include <thread>

#include "engine/core/Singleton.h"
#include "engine/scene/MonoSingleton.h"
#include "support/StrictTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// It lives outside the fixture because hooks still write here while the fixture's world is being
// torn down.
std::vector<std::string> journal;

class Witness : public Component {
public:
    std::function<void()> eachFrame;

private:
    void Note(const std::string& what) const { journal.push_back(GetObject().Name() + " " + what); }

    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnFrame() override {
        Note("frame");
        // The note comes before the callback, so a frame whose callback throws is still in the
        // journal.
        if (eachFrame) eachFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnAppPause(bool /*paused*/) override { Note("paused"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
};

class Scene : public Testing::StrictTest {
protected:
    // The world member is built before this body runs, so the journal starts empty for the test
    // itself.
    Scene() { journal.clear(); }

    Object& NewObject(std::string name) { return world->Persistent().CreateChild(std::move(name)); }

    std::optional<World> world{std::in_place};
};

TEST_F(Scene, ComponentsHearTheirLifeCycleInOrder) {
    auto tree = std::make_unique<Object>("parent");
    tree->AddComponent<Witness>();
    Object& child = tree->CreateChild("child");
    child.AddComponent<Witness>();
    child.SetActive(false);
    // A tree outside a world gets no hook calls; they begin when the world adopts it.
    EXPECT_TRUE(journal.empty());

    const Handle<Object> parent = world->Persistent().Adopt(std::move(tree));
    world->SetPaused(true);
    parent->Destroy();
    // Destroy only marks the object. It lives through the coming step, which is why the journal
    // still has its start, frame and late calls before the end.
    EXPECT_TRUE(parent);
    world->Step(0);

    EXPECT_FALSE(parent);
    EXPECT_THROW(parent->Name(), std::logic_error);
    // Creation goes from child to parent and destruction from parent to child. The inactive child
    // is created and destroyed but hears nothing in between.
    EXPECT_THAT(journal,
                ElementsAre("child created", "parent created", "parent enabled", "parent paused", "parent started",
                            "parent frame", "parent late", "parent disabled", "parent destroyed", "child destroyed"));
}

TEST_F(Scene, FramesStopWhileAnAncestorIsInactiveAndGoOnOnceAfterwards) {
    Object& parent = NewObject("parent");
    parent.CreateChild("a").AddComponent<Witness>();
    world->Step(0);
    journal.clear();

    parent.SetActive(false);
    world->Step(0);
    // Switching on twice before a step must not register the component twice: the next step brings
    // one frame call and one late call, and no second start.
    for (const bool active : {true, false, true}) parent.SetActive(active);
    world->Step(0);
    EXPECT_THAT(journal, ElementsAre("a disabled", "a enabled", "a disabled", "a enabled", "a frame", "a late"));
}

/// Has work for its late hook only when told, as from an event.
struct Dozer : Component {
    Dozer* wakesInItsFrame = nullptr;

    void Wake() { SetWantsLateFrames(true); }

private:
    void OnFrame() override {
        // The exchange clears the pointer first, so the other one is woken in a single frame.
        if (Dozer* other = std::exchange(wakesInItsFrame, nullptr)) other->Wake();
    }
    void OnLateFrame() override {
        journal.push_back(GetObject().Name() + " late");
        // Turns off its own late calls while the world is making them, so the world has to cope
        // with its list changing midway.
        SetWantsLateFrames(false);
    }
};

TEST_F(Scene, AComponentThatStopsItsCallsIsCalledAgainOnceItAsks) {
    Dozer& a = NewObject("a").AddComponent<Dozer>();
    Dozer& b = NewObject("b").AddComponent<Dozer>();
    Dozer& c = NewObject("c").AddComponent<Dozer>();
    world->Step(0);
    EXPECT_THAT(journal, ElementsAre("a late", "b late", "c late"));

    journal.clear();
    // This step adds nothing to the journal, as the three turned their late calls off in the step
    // before.
    world->Step(0);
    a.wakesInItsFrame = &c;
    b.GetObject().Destroy();
    // Here a wakes c during the frame hooks, early enough for c's late call in the same step,
    // while b is destroyed between them.
    world->Step(0);
    a.Wake();
    world->Step(0);
    world->Step(0);
    EXPECT_THAT(journal, ElementsAre("c late", "a late"));
}

/// Moves its object out of its tree on being hidden, as a pooled effect may.
struct LeavesWhenDisabled : Component {
    void OnDisable() override { GetObject().SetParent(World::Current().Persistent()); }
};

struct LeavesWhenDestroyed : Component {
    void OnDestroy() override { GetObject().SetParent(World::Current().Persistent()); }
};

// The parent's list of children shrinks while it is being walked. A walk by plain index would skip
// the sibling that moves into the gap.
TEST_F(Scene, AChildThatLeavesFromAHookCostsItsSiblingNoCall) {
    Object& parent = NewObject("parent");
    parent.CreateChild("first").AddComponent<LeavesWhenDisabled>();
    parent.CreateChild("second").AddComponent<LeavesWhenDestroyed>().GetObject().AddComponent<Witness>();
    parent.CreateChild("third").AddComponent<Witness>();
    journal.clear();

    parent.SetActive(false);
    // The object first leaves the parent during its own disable call, yet second and third are
    // both reached.
    EXPECT_THAT(journal, ElementsAre("second disabled", "third disabled"));
    parent.Destroy();
    world->Step(0);
    EXPECT_THAT(journal, testing::Contains("third destroyed"));
}

TEST_F(Scene, AFailingHookIsLoggedWithItsPathAndSparesTheOthers) {
    ExpectLog("Witness on hud/a failed: jammed");
    NewObject("hud").CreateChild("a").AddComponent<Witness>().eachFrame = [] { throw std::runtime_error("jammed"); };
    NewObject("b").AddComponent<Witness>();
    world->Step(0);
    // The hook that throws costs neither its own component the late call nor the other object its
    // frame.
    EXPECT_THAT(journal, testing::IsSupersetOf({"b frame", "a late"}));
}

TEST_F(Scene, APathLeadsPastAnObjectThatIsBeingDestroyed) {
    // This screen is marked for destruction but still in the tree, so the name now fits two
    // objects and lookup has to pass over the dying one.
    NewObject("screen").CreateChild("row").Parent()->Destroy();
    Object& row = NewObject("screen").CreateChild("row");
    EXPECT_EQ(world->Find("screen/row"), &row);
    EXPECT_EQ(row.Find("../row"), &row);
    EXPECT_EQ(world->Find("screen/other"), nullptr);
}

TEST_F(Scene, AnchorsPivotsAndScalePlaceAnObject) {
    Object& panel = NewObject("panel");
    panel.Transform().SetSizeDelta({200, 100});
    panel.Transform().SetLocalPosition({10, 20});
    panel.Transform().SetLocalScale(2);
    Object& bar = panel.CreateChild("bar");
    bar.Transform().SetPivot({0, 1});
    bar.Transform().SetAnchors({0, 1}, {1, 1});
    bar.Transform().SetOffsetMin({10, -30});
    bar.Transform().SetOffsetMax({-20, 0});
    // In panel space the top edge runs from (-100, 50) to (100, 50). The offsets make the corners
    // (-90, 20) and (80, 50). Scaled by 2 and moved by (10, 20) they become (-170, 60) and (170,
    // 120), a size of 340 by 60.
    const Rect expected{{-170, 60}, {340, 60}};
    EXPECT_EQ(bar.Transform().WorldBounds(), expected);

    Object& elsewhere = NewObject("elsewhere");
    elsewhere.Transform().SetSizeDelta({64, 64});
    elsewhere.Transform().SetLocalScale(0.5F);
    EXPECT_EQ(elsewhere.Instantiate(bar, Keeping::WorldPlacement).Transform().WorldBounds(), expected);
    bar.SetParent(elsewhere, Keeping::WorldPlacement);
    EXPECT_EQ(bar.Transform().WorldBounds(), expected);
    // By now bar is a child of elsewhere, so this would close a cycle.
    EXPECT_THROW(elsewhere.SetParent(bar), std::logic_error);
}

struct Ledger : Singleton<Ledger> {
    Ledger() { journal.emplace_back("ledger made"); }
    ~Ledger() { journal.emplace_back("ledger gone"); }
};

struct Warden : MonoSingleton<Warden> {
    void OnCreate() override { Ledger::Instance(); }
    void OnDestroy() override { journal.emplace_back("warden gone"); }
};

struct Bank : Singleton<Bank> {
    // Asking for the warden while still under construction makes the bank the last of the three to
    // be complete, although it was asked for first.
    Bank() { Warden::Instance(); }
    ~Bank() { journal.emplace_back("bank gone"); }
};

TEST_F(Scene, SingletonsEndNewestFirstAndTheNextWorldMakesItsOwn) {
    for (int run = 0; run < 2; ++run) {
        journal.clear();
        Bank::Instance();
        EXPECT_EQ(world->Find("Warden"), &Warden::Instance().GetObject());
        // The optional destroys the old world before it builds the new one, and the singletons end
        // with the old one in reverse order of completion.
        world.emplace();
        EXPECT_THAT(journal, ElementsAre("ledger made", "bank gone", "warden gone", "ledger gone"));
    }
}

TEST_F(Scene, ThreadsThatAskAtOnceGetOneSingleton) {
    {
        // The threads join when this vector goes out of scope, so the journal is read only after
        // they have finished.
        std::vector<std::jthread> threads;
        threads.reserve(8);
        for (int i = 0; i < 8; ++i) threads.emplace_back([] { Ledger::Instance(); });
    }
    EXPECT_THAT(journal, ElementsAre("ledger made"));
}

TEST_F(Scene, AComponentSingletonIsTakenFromTheSceneAndReplacedWhenDestroyed) {
    auto& placed = NewObject("office").AddComponent<Warden>();
    EXPECT_EQ(&Warden::Instance(), &placed);
    placed.GetObject().Destroy();
    world->Step(0);
    // Existing does not make a new one, unlike the Instance call below, which names the new object
    // after its type.
    EXPECT_EQ(Warden::Existing(), nullptr);
    EXPECT_EQ(Warden::Instance().GetObject().Name(), "Warden");
}

}  // namespace
}  // namespace Engine

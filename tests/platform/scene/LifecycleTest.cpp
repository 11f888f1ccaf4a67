/*
 * Follows objects and components through their lives: creation, start, scene changes, destruction
 * and reuse from the pool. Probes write each callback into a list shared with the fixture, and the
 * tests compare the order of the entries. Much of the work waits for the next frame, so where a
 * test calls Step decides what may have happened by then.
 */
#include "platform/core/Time.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneSingleton.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Probe : public Component {
public:
    // The list is shared, so a probe can still write to it when the fixture has let go of its own
    // pointer.
    explicit Probe(std::shared_ptr<Calls> calls) : m_Calls(std::move(calls)) {}

    std::function<void()> m_OnUpdate;
    int m_Steps = 0;

private:
    void Note(const char* call) { m_Calls->push_back(Owner().Name() + " " + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    void PhysicsStep() override { ++m_Steps; }
    void Update() override {
        if (m_OnUpdate)
            m_OnUpdate();
    }

    std::shared_ptr<Calls> m_Calls;
};

// A type of its own, because the start order tells components apart by type.
struct EarlyProbe final : Probe {
    using Probe::Probe;
};

struct LateProbe final : Probe {
    using Probe::Probe;
};

struct Manager final : SceneSingleton<Manager> {};

class LifecycleTest : public EngineTest {
protected:
    template <class T = Probe> T& AddProbe(const char* name) { return Object::Create(name).Add<T>(m_Calls); }
    // Empties the list as well, so each check sees just the calls made since the last one.
    Calls TakeCalls() { return std::exchange(*m_Calls, {}); }

    std::shared_ptr<Calls> m_Calls = std::make_shared<Calls>();
};

TEST_F(LifecycleTest, ASceneIsCreatedThenStartedInItsOwnOrder) {
    StartOrder order;
    order.Then<EarlyProbe>();
    order.Last<LateProbe>();
    const auto build = [&] {
        // Built in nearly the reverse of the wanted order, so that the order of making cannot pass
        // for the right one.
        AddProbe<LateProbe>("late");
        AddProbe("off").SetEnabled(false);
        AddProbe("hidden").Owner().SetActive(false);
        AddProbe<EarlyProbe>("early");
    };
    Scenes::Register({"Next", build, order});
    Scenes::Load("Next");
    // Loading is only a request; the scene is built in the next step.
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Step();
    // Each phase runs through the whole scene before the next begins. The disabled component is
    // created but neither enabled nor started, and the one on the inactive object gets no call at
    // all.
    EXPECT_THAT(TakeCalls(), ElementsAre("early create", "off create", "late create", "early enable", "late enable",
                                         "early start", "late start"));
    Scenes::Find("hidden")->SetActive(true);
    // The second call changes nothing, and the start is still to come.
    Scenes::Find("hidden")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(LifecycleTest, UnloadingDisablesEverythingFirstAndSparesKeptObjects) {
    const Ref<Probe> gone = AddProbe("a");
    AddProbe("b").Owner().Add<Manager>();
    const Ref<Probe> kept = AddProbe("kept");
    kept->Owner().KeepAcrossScenes();
    Step();
    // Throws away the calls made by setting up.
    TakeCalls();
    Time::SetScale(0.5f);

    const auto load = Scenes::LoadInBackground(0);
    Step(2);
    EXPECT_TRUE(load->isDone);
    // By the time the first object is destroyed all have been disabled, so no callback meets a
    // half destroyed scene. The kept object takes no part.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(gone);
    EXPECT_FALSE(Manager::Instance());
    // The time scale is not reset by a scene change.
    EXPECT_EQ(Time::Scale(), 0.5f);
    Do("quit");
    EXPECT_THAT(TakeCalls(), ElementsAre("kept quit"));
}

TEST_F(LifecycleTest, AnEmptyHandleCostsOneErrorAndTheFrameGoesOn) {
    const Ref<Object> target = Object::Create("target");
    int laterUpdates = 0;
    AddProbe("user").m_OnUpdate = [&] { target->SetLocalScale(2); };
    AddProbe("later").m_OnUpdate = [&] { ++laterUpdates; };
    target->Destroy();
    Step();

    // A new object may take the old one's storage, and the handle must still count as empty
    // instead of reaching the newcomer.
    Object::Create("takes the freed cell");
    const Json answer = Try("step 1");
    EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr("empty handle to Object"));
    // One update from each step: the error in "user" did not keep "later" from its turn.
    EXPECT_EQ(laterUpdates, 2);
}

TEST_F(LifecycleTest, AnObjectCanDestroyItselfAtOnce) {
    const Ref<Probe> probe = AddProbe("a");
    probe->Owner().AddChild("child").Add<Probe>(m_Calls);
    probe->m_OnUpdate = [&] { probe->Owner().DestroyNow(); };
    Step(2);
    EXPECT_FALSE(probe);
    // The child went along with its parent.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifecycleTest, APauseStopsPhysicsButNotUpdates) {
    int updates = 0;
    Probe& probe = AddProbe("a");
    probe.m_OnUpdate = [&] { ++updates; };
    Step(600);
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(probe.m_Steps, 600);
    // 600 + 10 updates, while the physics steps stopped at 600.
    EXPECT_EQ(updates, 610);
}

TEST_F(LifecycleTest, ThePoolRestoresThePoseAndStartsOnlyOnce) {
    const Template source("item", [&](Object& root) {
        root.SetLocalPosition({0, 1, 0});
        root.Add<Probe>(m_Calls);
    });
    Object& parent = Object::Create("parent", {5, 0, 0});
    Object& item = Pool::Spawn(source, parent);
    Step();
    item.SetLocalScale(3);
    bool tweenCompleted = false, called = false;
    item.TweenLocalX(9, 0.1f).OnComplete([&] { tweenCompleted = true; });
    Tween::DelayedCall(item, 0.1f, [&] { called = true; });
    Pool::Despawn(item);
    // Giving it back twice must count once. The list below shows a single disable, and the last
    // spawn gets another object instead of this one again.
    Pool::Despawn(item);
    parent.AddChild("sibling");

    EXPECT_EQ(&Pool::Spawn(source, parent), &item);
    Step(10);
    // The template's local (0, 1, 0) under the parent at x = 5. Scale and position are restored
    // although both the test and the tween had a hand on them.
    EXPECT_EQ(item.Position(), Vec3(5, 1, 0));
    EXPECT_EQ(item.LocalScale(), Vec3(1));
    // The sibling was added while the item was away, so the item returns behind it.
    EXPECT_EQ(item.SiblingIndex(), 1);
    EXPECT_FALSE(tweenCompleted);
    // Unlike the tween, the delayed call outlives the return to the pool.
    EXPECT_TRUE(called);
    EXPECT_THAT(TakeCalls(), ElementsAre("item create", "item enable", "item start", "item disable", "item enable"));
    EXPECT_NE(&Pool::Spawn(source), &item);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndPathsTellNamesakesApart) {
    Object& shelf = Object::Create("Shelf", {1, 2, 3}, Yaw(90));
    shelf.SetLocalScale(2);
    shelf.AddChild("Can");
    Object& can = Object::Create("Can", {4, 0, 0}, Euler(20, 30, 0));
    // The new parent is turned and doubled in size, so the local values must change for the world
    // pose to stay: the local scale becomes 1 / 2.
    can.SetParent(shelf);
    EXPECT_LT(glm::distance(can.Position(), Vec3(4, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(can.EulerAngles(), Vec3(20, 30, 0)), 1e-3f);
    EXPECT_EQ(can.LocalScale(), Vec3(0.5f));
    // The second child named Can gets the index 1, counted from zero, and the path leads back to
    // that very object.
    EXPECT_EQ(can.Path(), "Shelf/Can[1]");
    EXPECT_EQ(Scenes::Find(can.Path()), Ref<Object>(can));
}

} // namespace
} // namespace tb

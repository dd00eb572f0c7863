/*
 * Checks when components get their lifecycle calls and how objects, children and transforms act
 * together. A recorder component writes its calls to one list shared by the whole file, and the
 * tests compare that list after switching, moving or destroying objects. Creation, enabling and
 * disabling show up at once, while start, update and destruction need a step of the runtime. The
 * last test leaves the recorder aside and checks positions and path lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"

namespace {
// Outlives every fixture, so entries would carry over from one test to the next if SetUp didn't
// clear it.
std::vector<std::string> steps;

struct Recorder : engine::Component {
    std::string id;
    bool throwOnUpdate = false;
    int updates = 0;
    void OnCreate() override { steps.push_back(id + ":create"); }
    void OnEnable() override { steps.push_back(id + ":enable"); }
    void OnStart() override { steps.push_back(id + ":start"); }
    void OnUpdate() override {
        // Counted before the throw, so an update that fails still shows as one call.
        ++updates;
        if (throwOnUpdate) throw std::runtime_error("boom");
    }
    void OnDisable() override { steps.push_back(id + ":disable"); }
    void OnDestroy() override { steps.push_back(id + ":destroy"); }
};
}  // namespace

class ObjectLifetime : public ::testing::Test {
protected:
    void SetUp() override { steps.clear(); }
    test::TestRuntime t;
};

TEST_F(ObjectLifetime, StepsRunInOrderAndConfigureComesBeforeCreate) {
    // The callback sets the id before OnCreate runs; otherwise the first entry would be ":create"
    // without its "a".
    auto& r = t.Create("a").AddComponent<Recorder>([](Recorder& c) { c.id = "a"; });
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable"}));
    t.Step();
    EXPECT_EQ(steps.back(), "a:start");
    EXPECT_EQ(r.updates, 1);
    r.Host().SetActive(false);
    EXPECT_EQ(steps.back(), "a:disable");
    t.runtime.Destroy(r.Host());
    t.Step();
    EXPECT_EQ(steps.back(), "a:destroy");
}

TEST_F(ObjectLifetime, RefReadsEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    engine::GameObject& parent = t.Create("parent");
    engine::GameObject& child = parent.CreateChild("child");
    engine::Ref<engine::GameObject> childRef(&child);
    engine::Ref<Recorder> componentRef(&child.AddComponent<Recorder>());
    t.runtime.Destroy(parent);
    EXPECT_TRUE(childRef);  // destroying is deferred to the end of the frame
    t.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
}

TEST_F(ObjectLifetime, InactiveParentHidesChildrenAndThrowingComponentIsSwitchedOff) {
    engine::GameObject& parent = t.Create("parent");
    auto& child = parent.CreateChild("child").AddComponent<Recorder>([](Recorder& c) { c.id = "c"; });
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveAndEnabled());
    t.Step();
    EXPECT_EQ(child.updates, 0);
    parent.SetActive(true);
    child.throwOnUpdate = true;
    t.Step(3);
    // Three frames give one update: the first throws, which disables the component, and the other
    // two pass it by.
    EXPECT_EQ(child.updates, 1);
    EXPECT_FALSE(child.Enabled());
}

// Whether an object is active through its parents follows every change of a flag or a parent,
// down a whole subtree, and only active objects take their steps.
TEST_F(ObjectLifetime, MovingASubtreeUnderAnInactiveParentSwitchesItOffAndBackOn) {
    engine::GameObject& shelf = t.Create("shelf");
    engine::GameObject& drawer = t.Create("drawer");
    engine::GameObject& box = shelf.CreateChild("box");
    auto& toy = box.CreateChild("toy").AddComponent<Recorder>([](Recorder& c) { c.id = "toy"; });
    drawer.SetActive(false);
    // The toy is two levels below the drawer, and its disable call comes during this move, before
    // any step.
    box.transform.SetParent(&drawer.transform);
    EXPECT_FALSE(toy.Host().ActiveInHierarchy());
    EXPECT_EQ(steps.back(), "toy:disable");
    t.Step();
    EXPECT_EQ(toy.updates, 0);
    drawer.SetActive(true);
    EXPECT_TRUE(toy.Host().ActiveInHierarchy());
    // Turns off the box's own flag, so switching the drawer off and on again can't bring the toy
    // back.
    box.SetActive(false);
    drawer.SetActive(false);
    drawer.SetActive(true);
    EXPECT_FALSE(toy.Host().ActiveInHierarchy()) << "its own box is still off";
    box.transform.SetParent(&shelf.transform);
    box.SetActive(true);
    t.Step();
    EXPECT_TRUE(toy.Host().ActiveInHierarchy());
    // The frame spent under the inactive drawer added nothing; this is the first update.
    EXPECT_EQ(toy.updates, 1);
}

TEST_F(ObjectLifetime, HierarchyComposesTransformsAndFindsByPath) {
    engine::GameObject& root = t.Create("Boy");
    engine::GameObject& head = root.CreateChild("Head");
    engine::GameObject& mouth = head.CreateChild("Mouth");
    root.transform.LocalPosition({1, 2, 0});
    root.transform.LocalScale({2, 2, 1});
    head.transform.LocalPosition({0, 1, 0});
    head.transform.LocalEulerAngles({0, 0, 90});
    mouth.transform.LocalPosition({1, 0, 0});
    EXPECT_EQ(root.FindChild("Head/Mouth"), &mouth);
    EXPECT_EQ(root.FindChild("Head/Nose"), nullptr);
    // The mouth's (1, 0, 0) turned by 90 degrees is (0, 1, 0), and the head's offset makes it (0,
    // 2, 0). The root doubles that to (0, 4, 0) and adds (1, 2, 0), giving (1, 6, 0).
    const glm::vec3 p = mouth.transform.Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 6.0f, 1e-5f);
    EXPECT_NEAR(head.transform.LocalEulerAngles().z, 90.0f, 1e-3f);
    // Detaching keeps the world position, so the local position has to change to make up for the
    // lost parents.
    mouth.transform.SetParent(nullptr);
    EXPECT_NEAR(mouth.transform.Position().y, 6.0f, 1e-5f);
}

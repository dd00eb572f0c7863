/*
 * Covers the lifetime of the game's shared instances. Singleton is filled by whichever object was
 * constructed last, MBSingleton and RoutineHost create their host on first use, and all of them
 * must be empty again when a new runtime starts. That last rule is what lets tests in one process
 * follow each other without cleaning up.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/foundation/AppStateHost.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/foundation/IGenericPanelControl.h"
#include "game/foundation/MBSingleton.h"
#include "game/foundation/RoutineHost.h"
#include "game/foundation/RoutineService.h"
#include "game/foundation/Singleton.h"

namespace {
struct Controller : Singleton<Controller> {
    // Registers from the constructor, so merely adding the component makes it the current
    // instance.
    Controller() { Initialize(this); }
};
struct Service : MBSingleton<Service> {};
}  // namespace

// Destroying the latest instance does not hand the role back to the first, although that one still
// exists.
TEST(Singleton, LatestInstanceWinsAndReadsEmptyOnceDestroyed) {
    test::TestRuntime t;
    t.Create("first").AddComponent<Controller>();
    auto& second = t.Create("second").AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), &second);
    t.runtime.Destroy(second.Host());
    t.Step();
    EXPECT_EQ(Controller::Instance(), nullptr);
}

// The duplicate gives way, the reverse of Singleton: its component is gone after a step, while the
// object that carried it stays.
TEST(MBSingleton, FirstUseMakesOneKeptHostAndALaterDuplicateRemovesItself) {
    test::TestRuntime t;
    Service* service = Service::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Host().Name(), Service::s);
    EXPECT_EQ(&service->Host().OwnerScene(), &t.runtime.GetScenes().PersistentScene());
    EXPECT_EQ(Service::instance(), service);
    engine::GameObject& other = t.Create("other");
    other.AddComponent<Service>();
    t.Step();
    EXPECT_EQ(other.GetComponent<Service>(), nullptr);
    EXPECT_EQ(Service::instance(), service);
}

TEST(RoutineHost, GenericRunnerIsSharedKeptAndStopsWithItsObject) {
    test::TestRuntime t;
    auto* runner = zep::routines::RoutineHost::GetGenericInstance();
    EXPECT_EQ(zep::routines::RoutineHost::GetGenericInstance(), runner);
    EXPECT_EQ(runner->Host().Name(), "GENERIC");
    EXPECT_NE(zep::routines::RoutineHost::GetInstance("other"), runner);
    runner->Destroy();
    t.Step();
    // Checks for presence rather than a different address, since a new object may be placed where
    // the old one was.
    EXPECT_NE(zep::routines::RoutineHost::GetGenericInstance(), nullptr) << "made again after it was destroyed";
}

namespace {
// An inert panel; the test below needs nothing of it but its address.
struct LoaderPanel : engine::Object, IGenericPanelControl {
    void OpenPanel() override {}
    void ClosePanel() override {}
    bool IsOpen() const override { return false; }
    bool AffectsSceneAudio() const override { return false; }
    void AffectsSceneAudio(bool) override {}
    bool MoveForward() const override { return false; }
    void MoveForward(bool) override {}
};
}  // namespace

// Nothing a run leaves behind reaches the next one, so no test has to clean up after itself.
TEST(Singleton, EveryRunStartsWithoutTheInstancesAndStateOfTheLastOne) {
    // Declared outside the inner block so it outlives the first runtime, which is given a pointer
    // to it.
    LoaderPanel loader;
    {
        test::TestRuntime first;
        first.Create("controller").AddComponent<Controller>();
        Service::instance();
        zep::routines::RoutineHost::GetGenericInstance();
        RoutineService::GetGenericInstance();
        zep::appstate::AppStateHost::GenericInstance();
        BackPress::Loader(&loader);
        CurrentSessionStats::AddScene("Brushing");
        const engine::ScopedSubscription pause = AppStateManager::OnAppPause().Listen([](bool) {});
        // Proves that the first run really set the state; otherwise finding it empty later would
        // show nothing.
        ASSERT_NE(Controller::Instance(), nullptr);
        ASSERT_EQ(BackPress::Loader(), &loader);
        ASSERT_TRUE(AppStateManager::OnAppPause().HasListeners());
    }
    test::TestRuntime second;
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(BackPress::Loader(), nullptr);
    EXPECT_TRUE(CurrentSessionStats::Scenes().empty());
    EXPECT_FALSE(AppStateManager::OnAppPause().HasListeners());
    // Counted before any instance is asked for, because asking creates a host in this scene.
    EXPECT_EQ(second.runtime.GetScenes().PersistentScene().Objects().size(), 0u);
    Service* service = Service::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(&service->Host().OwnerScene(), &second.runtime.GetScenes().PersistentScene()) << "made again in this run";
    EXPECT_EQ(zep::routines::RoutineHost::GetGenericInstance()->Host().Name(), "GENERIC");
    // One host for Service and one for the generic routine runner, both made by the calls just
    // above.
    EXPECT_EQ(second.runtime.GetScenes().PersistentScene().Objects().size(), 2u);
}

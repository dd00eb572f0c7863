#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/foundation/MBSingleton.h"
#include "game/foundation/RoutineHost.h"
#include "game/foundation/Singleton.h"

namespace {
struct Controller : Singleton<Controller> {
    Controller() { Initialize(this); }
};
struct Service : MBSingleton<Service> {};
}  // namespace

TEST(Singleton, LatestInstanceWinsAndReadsEmptyOnceDestroyed) {
    test::TestRuntime t;
    t.Create("first").AddComponent<Controller>();
    auto& second = t.Create("second").AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), &second);
    t.runtime.Destroy(second.Host());
    t.Step();
    EXPECT_EQ(Controller::Instance(), nullptr);
}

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
    EXPECT_NE(zep::routines::RoutineHost::GetGenericInstance(), nullptr) << "made again after it was destroyed";
}

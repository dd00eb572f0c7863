/*
 * Covers how a run shares objects by type, and the handles that watch them. Provide lists an
 * existing component, Own takes over a value and can list it under further types, and PerRun makes
 * a value on first use. A TestRuntime stands for one run, so tests create a second one to show
 * that nothing carries over. Ref and ScopedSubscription are tested for what happens when their
 * target goes first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestRuntime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

// The interface is a second base beside Component, so the registry and Ref have to cope with a
// pointer to that part of the object.
struct Greeter : engine::Component, IGreeter {
    int value = 1;
    int Greet() const override { return value; }
};

// Not a component, so the engine has no game object to tie its life to. It adds to the caller's
// counter when destroyed, so that counter must outlive it.
struct GreetingCounter : IGreeter {
    explicit GreetingCounter(int* deaths) : deaths(deaths) {}
    ~GreetingCounter() override { ++*deaths; }
    int Greet() const override { return 7; }
    int* deaths;
};

}  // namespace

class RegistryTest : public ::testing::Test {
protected:
    Greeter& MakeGreeter(int value) {
        return t.Create("greeter").AddComponent<Greeter>([value](Greeter& g) { g.value = value; });
    }
    test::TestRuntime t;
};

TEST_F(RegistryTest, ReadsTheLatestProviderUntilItIsDestroyed) {
    EXPECT_EQ(t.runtime.Get<IGreeter>(), nullptr) << "empty before anything provides it";
    Greeter& first = MakeGreeter(1);
    Greeter& second = MakeGreeter(2);
    t.runtime.Provide<IGreeter>(first);
    t.runtime.Provide<IGreeter>(second);
    ASSERT_NE(t.runtime.Get<IGreeter>(), nullptr);
    EXPECT_EQ(t.runtime.Get<IGreeter>()->Greet(), 2);

    t.runtime.Withdraw<IGreeter>(first);
    EXPECT_EQ(t.runtime.Get<IGreeter>(), &second) << "only the current provider can withdraw";

    // The object is checked after a step. The slot then reads empty and does not fall back to
    // `first`, which is still alive.
    t.runtime.Destroy(second.Host());
    t.Step();
    EXPECT_EQ(t.runtime.Get<IGreeter>(), nullptr) << "a destroyed provider reads as gone";
}

TEST_F(RegistryTest, EachInterfaceHasItsOwnSlot) {
    Greeter& greeter = MakeGreeter(3);
    // Providing the concrete type fills that slot alone, although Greeter also implements
    // IGreeter.
    t.runtime.Provide<Greeter>(greeter);
    EXPECT_EQ(t.runtime.Get<Greeter>(), &greeter);
    EXPECT_EQ(t.runtime.Get<IGreeter>(), nullptr);
}

TEST_F(RegistryTest, KeptValuesAreProvidedUnderEveryNameAndDieWithTheirRun) {
    int deaths = 0;
    {
        test::TestRuntime run;
        GreetingCounter& counter = run.runtime.Own<GreetingCounter, IGreeter>(std::make_unique<GreetingCounter>(&deaths));
        EXPECT_EQ(run.runtime.Get<GreetingCounter>(), &counter);
        EXPECT_EQ(run.runtime.Get<IGreeter>(), &counter);
        // Takes over the GreetingCounter slot but not the IGreeter one, so the first value has to
        // live on. Both die with the run, which makes two deaths.
        run.runtime.Own<GreetingCounter>(std::make_unique<GreetingCounter>(&deaths));
        EXPECT_EQ(deaths, 0) << "the first one is still provided as IGreeter";
        EXPECT_EQ(run.runtime.Get<IGreeter>(), &counter);
    }
    EXPECT_EQ(deaths, 2);
    test::TestRuntime next;
    EXPECT_EQ(next.runtime.Get<IGreeter>(), nullptr) << "a new run starts empty";
}

TEST(Registry, KeptValuesDieLastKeptFirst) {
    // The wallet is kept after the save it writes to, so it must go first.
    struct Noted {
        Noted(std::vector<int>& order, int id) : order(order), id(id) {}
        ~Noted() { order.push_back(id); }
        std::vector<int>& order;
        int id;
    };
    struct First : Noted { using Noted::Noted; };
    struct Second : Noted { using Noted::Noted; };
    struct Third : Noted { using Noted::Noted; };
    std::vector<int> order;
    {
        test::TestRuntime run;
        // Kept in the order 2, 1, 3, so the reverse is 3, 1, 2. Ids out of sequence tell this
        // apart from sorting by id, and separate types keep one value from replacing another.
        run.runtime.Own(std::make_unique<Second>(order, 2));
        run.runtime.Own(std::make_unique<First>(order, 1));
        run.runtime.Own(std::make_unique<Third>(order, 3));
    }
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

TEST_F(RegistryTest, PerRunValuesAreMadeOnceForEachRun) {
    struct Tally {
        int count = 0;
    };
    // PerRun returns a reference to the stored value, so both increments reach the same Tally.
    ++t.runtime.PerRun<Tally>().count;
    ++t.runtime.PerRun<Tally>().count;
    EXPECT_EQ(t.runtime.PerRun<Tally>().count, 2);
    test::TestRuntime next;
    EXPECT_EQ(next.runtime.PerRun<Tally>().count, 0);
}

TEST_F(RegistryTest, RefToAnInterfaceFollowsItsObject) {
    Greeter& greeter = MakeGreeter(4);
    const engine::Ref<IGreeter> ref(static_cast<IGreeter*>(&greeter));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Greet(), 4);
    t.runtime.Destroy(greeter);
    t.Step();
    EXPECT_FALSE(ref);

    int deaths = 0;
    GreetingCounter plain(&deaths);
    EXPECT_FALSE(engine::Ref<IGreeter>(&plain)) << "an object without a life token cannot be watched";
}

TEST(ScopedSubscriptionTest, ListensUntilTheHandleGoesAndOutlivesItsEventSafely) {
    int calls = 0;
    auto event = std::make_unique<engine::Event<int>>();
    {
        engine::ScopedSubscription handle = event->Listen([&](int n) { calls += n; });
        event->Raise(1);
        // Moving hands the subscription over without ending it or doubling it: 1 + 2 are counted,
        // and the 4 comes after `moved` has left its scope.
        engine::ScopedSubscription moved = std::move(handle);
        event->Raise(2);
        EXPECT_FALSE(handle);
        EXPECT_TRUE(moved);
    }
    event->Raise(4);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(event->ListenerCount(), 0u);

    engine::ScopedSubscription outliving = event->Listen([&](int) { ++calls; });
    // The event goes before its handle here, so Reset must not reach for the event any more.
    event.reset();
    outliving.Reset();
    EXPECT_FALSE(outliving);
}

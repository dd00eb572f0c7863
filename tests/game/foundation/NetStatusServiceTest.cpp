/*
 * Compares two ways of learning whether the network is there. NetStatusService polls as game time
 * passes and calls its listeners on a flip, whereas KelmInternet looks when Status is called and
 * raises its event if the answer differs from the last. Both read the settable reachability that
 * the fixture installs as offline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "engine/services/SettableReachability.h"
#include "game/foundation/KelmInternet.h"
#include "game/foundation/NetStatusService.h"

namespace {

using zep::netStatus::NETSTATUS;
using zep::netStatus::NetStatusService;

struct Network : ::testing::Test {
    test::TestRuntime t;
    // The runtime owns the service; the reference is kept so a test can switch the network while
    // the game runs.
    engine::SettableReachability& net = static_cast<engine::SettableReachability&>(
        engine::Reachability::Install(t.runtime, std::make_unique<engine::SettableReachability>(engine::NetworkReachability::NotReachable)));
};

TEST_F(Network, AListenerLearnsTheStatusAtOnceAndThenOnlyItsFlips) {
    EXPECT_EQ(NetStatusService::Status(), NETSTATUS::AVAILABLE) << "until the first poll";
    t.StepSeconds(NetStatusService::waitForSeconds);
    std::vector<NETSTATUS> heard;
    const engine::Subscription listening = NetStatusService::AddNetStatusChange([&](NETSTATUS s) { heard.push_back(s); });
    // Called during the subscription itself, with no step in between.
    EXPECT_EQ(heard, std::vector<NETSTATUS>{NETSTATUS::NOT_AVAILABLE});
    t.StepSeconds(6.0);
    EXPECT_EQ(heard.size(), 1u) << "no flip, no call";
    net.SetReachable(true);
    t.StepSeconds(NetStatusService::waitForSeconds);
    EXPECT_EQ(heard, (std::vector<NETSTATUS>{NETSTATUS::NOT_AVAILABLE, NETSTATUS::AVAILABLE}));
    NetStatusService::RemoveNetStatusChange(listening);
    // The poll goes on without the listener: Status flips to offline while `heard` stays at two
    // entries.
    net.SetReachable(false);
    t.StepSeconds(NetStatusService::waitForSeconds);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(NetStatusService::Status(), NETSTATUS::NOT_AVAILABLE);
}

TEST_F(Network, KelmInternetTellsOnlyAChangedAnswer) {
    std::vector<bool> heard;
    const engine::ScopedSubscription listening = KelmInternet::StatusChange().Listen([&](bool s) { heard.push_back(s); });
    EXPECT_FALSE(KelmInternet::Status());
    EXPECT_FALSE(KelmInternet::Status());
    EXPECT_TRUE(heard.empty()) << "offline twice raises nothing";
    net.SetReachable(true);
    EXPECT_TRUE(heard.empty()) << "only a question notices";
    // The first question after the change raises the event, and the second finds the same answer
    // and stays silent.
    EXPECT_TRUE(KelmInternet::Status());
    EXPECT_TRUE(KelmInternet::Status());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

}  // namespace

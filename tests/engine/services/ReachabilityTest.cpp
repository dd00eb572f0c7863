/*
 * Checks how a list of network interfaces becomes a reachability answer, and how a runtime's
 * answer can be replaced and switched. The lists are made by hand, so the first test does not
 * depend on the network of the machine running it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/Reachability.h"
#include "engine/services/SettableReachability.h"

namespace {

using engine::NetworkInterface;
using engine::NetworkReachability;

TEST(Reachability, ReachableOnlyThroughAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
    // The flags read up, loopback and has an address. The other three interfaces each differ from
    // wifi in exactly one flag, so each row rules out one reason.
    const NetworkInterface lo{"lo", true, true, true};
    const NetworkInterface wifi{"wlan0", true, false, true};
    const NetworkInterface down{"eth0", false, false, true};
    const NetworkInterface bare{"eth1", true, false, false};
    struct Case {
        const char* name;
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"no interface", {}, NetworkReachability::NotReachable},
        {"loopback only", {lo}, NetworkReachability::NotReachable},
        {"a cable that is down", {lo, down}, NetworkReachability::NotReachable},
        {"up without an address", {lo, bare}, NetworkReachability::NotReachable},
        {"wifi with an address", {lo, down, wifi}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Reachability::FromInterfaces(c.interfaces), c.expected);
    }
}

TEST(Reachability, ARunWithoutOneInstalledIsOnlineAndATestCanSwitchIt) {
    engine::Runtime runtime;
    EXPECT_TRUE(engine::Reachability::For(runtime).Reachable());
    // The cast is valid because Install returns the object just made here; changing it through
    // flag shows up in the next For.
    auto& flag = static_cast<engine::SettableReachability&>(
        engine::Reachability::Install(runtime, std::make_unique<engine::SettableReachability>(NetworkReachability::NotReachable)));
    EXPECT_FALSE(engine::Reachability::For(runtime).Reachable());
    flag.SetReachable(true);
    EXPECT_TRUE(engine::Reachability::For(runtime).Reachable());
}

}  // namespace

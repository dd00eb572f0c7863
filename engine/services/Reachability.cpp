/*
 * Judges reachability from a list of network interfaces and finds the run's Reachability,
 * installing a settable one when there is none.
 */
#include "engine/services/Reachability.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/services/SettableReachability.h"

namespace engine {

NetworkReachability Reachability::FromInterfaces(const std::vector<NetworkInterface>& interfaces) {
    // One interface must meet all three conditions: a loopback with an address beside a network
    // card without one gives NotReachable, as does an empty list.
    const bool usable = std::any_of(interfaces.begin(), interfaces.end(),
                                    [](const NetworkInterface& i) { return i.up && !i.loopback && i.hasAddress; });
    return usable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

Reachability& Reachability::For(Runtime& runtime) {
    if (Reachability* reachability = runtime.Get<Reachability>()) return *reachability;
    return Install(runtime, std::make_unique<SettableReachability>());
}

Reachability& Reachability::Install(Runtime& runtime, std::unique_ptr<Reachability> reachability) {
    return runtime.Own(std::move(reachability));
}

}  // namespace engine

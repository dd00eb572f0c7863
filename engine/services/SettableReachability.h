#pragma once
#include "engine/services/Reachability.h"

namespace engine {

/// Test double (and the headless stand-in): reports whatever it was last set to.
class SettableReachability : public Reachability {
public:
    explicit SettableReachability(NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork) : state(state) {}
    void SetReachable(bool reachable) {
        state = reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
    NetworkReachability state;

protected:
    NetworkReachability Probe() override { return state; }
};

}  // namespace engine

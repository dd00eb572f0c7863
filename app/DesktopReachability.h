#pragma once
#include "engine/services/Reachability.h"

namespace app {

/// The desktop's reachability: the machine's interfaces as getifaddrs lists them, asked anew
/// at every question (it is a local call, no request leaves the machine).
class DesktopReachability : public engine::Reachability {
protected:
    engine::NetworkReachability Probe() override;
};

}  // namespace app

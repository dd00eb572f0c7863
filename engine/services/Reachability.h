#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

/// How the device reaches the internet now, if at all.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// One network interface as the operating system lists it.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    /// It has an IPv4 or IPv6 address.
    bool hasAddress = false;
};

/// Whether the internet can be reached. Nothing is sent: the answer comes from the state of the
/// device's network interfaces, and the game only uses it to decide whether to ask for an ad.
class Reachability {
public:
    virtual ~Reachability() = default;

    /// The state now.
    NetworkReachability Current() { return Probe(); }
    /// True for a carrier data network or a local network.
    bool Reachable() { return Current() != NetworkReachability::NotReachable; }

    /// A local network when some interface other than the loopback is up with an address.
    static NetworkReachability FromInterfaces(const std::vector<NetworkInterface>& interfaces);

    /// The reachability of this run: the one installed (the program installs the desktop one),
    /// else a settable one that reports a local network, made on first use.
    static Reachability& For(Runtime& runtime);
    /// Replaces the reachability of this run (tests install a double).
    static Reachability& Install(Runtime& runtime, std::unique_ptr<Reachability> reachability);

protected:
    virtual NetworkReachability Probe() = 0;
};

}  // namespace engine

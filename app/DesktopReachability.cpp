/*
 * Lists the machine's network interfaces, merges the entries by name and lets FromInterfaces
 * decide what they amount to. A failed listing counts as not reachable.
 */
#include "app/DesktopReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

#include "engine/core/Log.h"

namespace app {

engine::NetworkReachability DesktopReachability::Probe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        engine::Log::Warning("net", "cannot list the network interfaces; taken as offline");
        return engine::NetworkReachability::NotReachable;
    }
    // getifaddrs gives one entry per address; an interface counts once with any of them.
    std::map<std::string, engine::NetworkInterface> byName;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // The first entry for a name creates its record and later ones add to it. An interface
        // listed once without an IP address and once with an IPv4 one ends up with hasAddress
        // true.
        engine::NetworkInterface& i = byName[entry->ifa_name];
        i.name = entry->ifa_name;
        i.up = i.up || (entry->ifa_flags & IFF_UP) != 0;
        i.loopback = i.loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr can be null for an interface that has no address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        i.hasAddress = i.hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    std::vector<engine::NetworkInterface> interfaces;
    for (auto& [name, i] : byName) interfaces.push_back(i);
    return FromInterfaces(interfaces);
}

}  // namespace app

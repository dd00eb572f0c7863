#pragma once
#include <string>
#include <vector>

#include "engine/services/AddressOpener.h"

namespace engine {

/// Test double (and the headless stand-in): keeps the addresses it was asked to open.
class RecordingAddressOpener : public AddressOpener {
public:
    /// Accepted addresses, in their opened form, in order.
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

}  // namespace engine

#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/services/DevicePermissions.h"

namespace engine {

/// Test double: grants all but what `missing` names, and keeps every check in order.
class ScriptedDevicePermissions : public DevicePermissions {
public:
    std::map<DeviceAccess, std::string> missing;
    std::vector<DeviceAccess> checked;

protected:
    std::string Missing(DeviceAccess access) override {
        checked.push_back(access);
        const auto found = missing.find(access);
        return found == missing.end() ? std::string() : found->second;
    }
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// What the photo corner needs from the machine.
enum class DeviceAccess { Camera, Pictures };

/// Whether the game may use a device now. A desktop asks the user nothing: a permission is
/// there when the thing it stands for can be used (a camera device this user may open, a
/// Pictures folder this user may write in).
class DevicePermissions {
public:
    virtual ~DevicePermissions() = default;

    /// True when it may be used; otherwise a log line says what is missing.
    bool Granted(DeviceAccess access);
    static const char* Name(DeviceAccess access);

    /// The permissions of this run: the ones installed (the program installs the desktop's),
    /// else ones that grant everything, made on first use.
    static DevicePermissions& For(Runtime& runtime);
    static DevicePermissions& Current();
    static DevicePermissions& Install(Runtime& runtime, std::unique_ptr<DevicePermissions> permissions);

protected:
    /// Empty when it may be used, else what is missing.
    virtual std::string Missing(DeviceAccess access) = 0;
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/services/AddressOpener.h"

namespace app {

/// Hands the address to `xdg-open` as one argument of a program started without a shell, so
/// characters a shell would read (; | $ ` &) are just part of the address.
class DesktopAddressOpener : public engine::AddressOpener {
public:
    explicit DesktopAddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~DesktopAddressOpener() override;

    /// The argument vector a launch uses: the program, then the address.
    std::vector<std::string> Command(const std::string& address) const { return {program_, address}; }
    /// Waits for every started program to end (tests).
    void WaitForChildren();

protected:
    bool Launch(const std::string& address) override;

private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace app

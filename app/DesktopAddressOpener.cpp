/*
 * Starts the opener program with the address and remembers its process id until it has been
 * collected. Finished children are collected without blocking at the next launch and in the
 * destructor, and WaitForChildren is the call that blocks.
 */
#include "app/DesktopAddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace app {

DesktopAddressOpener::~DesktopAddressOpener() { ReapFinished(); }

bool DesktopAddressOpener::Launch(const std::string& address) {
    ReapFinished();
    std::vector<std::string> command = Command(address);
    std::vector<char*> argv;
    // argv points into the strings of command, which must stay alive and unchanged until the spawn
    // call returns.
    for (std::string& arg : command) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::Log::Warning("open", "cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(pid);
    return true;
}

// xdg-open hands over to the browser and ends quickly; collecting it keeps no zombie around.
void DesktopAddressOpener::ReapFinished() {
    // waitpid gives 0 while the child still runs, so only those ids are kept.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopAddressOpener::WaitForChildren() {
    for (pid_t pid : children_) waitpid(pid, nullptr, 0);
    children_.clear();
}

}  // namespace app

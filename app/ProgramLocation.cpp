/*
 * Finds the running program's folder through the kernel's /proc link, or from argv[0] when that
 * link gives no absolute path.
 */
#include "app/ProgramLocation.h"

namespace app {

std::filesystem::path ProgramDirectory(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self.parent_path();
    return std::filesystem::absolute(argv0 ? argv0 : "", ec).parent_path();
}

}  // namespace app

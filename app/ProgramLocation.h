#pragma once
#include <filesystem>

namespace app {

/// The folder of the running program file itself. A program started by name from the PATH (as
/// the desktop's menu starts it) has a bare argv[0], which says nothing of where it lives, so the
/// kernel's link comes first and argv[0] only where that link is missing.
std::filesystem::path ProgramDirectory(const char* argv0);

}  // namespace app

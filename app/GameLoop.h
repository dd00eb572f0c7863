#pragma once
#include <filesystem>

#include "app/CommandLine.h"

namespace app {

/// Runs the game until it quits; returns the process exit code.
int RunGame(const Options& options, const std::filesystem::path& programDir);

}  // namespace app

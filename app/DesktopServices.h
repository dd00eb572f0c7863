#pragma once
#include <filesystem>

#include "app/CommandLine.h"

namespace engine {
class Runtime;
}

namespace app {

/// Installs the desktop implementations of the outside services: the analytics file in the
/// data folder, the push messages given on the command line, the remote configuration file,
/// the reachability (forced off by --offline), the moved clock of --clock-offset-hours, the
/// camera (the picture of --camera, else the webcam in a window) and the permission checks, and
/// on a windowed run the address opener and the machine's own reachability (headless runs keep
/// the engine's doubles). Tests keep the doubles.
void InstallDesktopServices(engine::Runtime& runtime, const Options& options, const std::filesystem::path& dataDir);

}  // namespace app

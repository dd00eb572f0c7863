#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Installs the desktop implementations of the outside services on a windowed run; headless
/// runs and tests keep the engine's doubles.
void InstallDesktopServices(engine::Runtime& runtime);

}  // namespace app

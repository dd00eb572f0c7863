#pragma once

namespace engine {

class Runtime;
struct EngineSetup;

/// Adds the phrase table, the interface system (pointer input in FramePhase::Input) and the
/// render system to the runtime.
void InstallRendering(Runtime& runtime, const EngineSetup& setup);

}  // namespace engine

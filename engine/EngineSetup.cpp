#include "engine/EngineSetup.h"

#include "engine/core/Runtime.h"

namespace engine {

void InstallEngineSystems(Runtime& /*runtime*/, const EngineSetup& /*setup*/) {}

}  // namespace engine

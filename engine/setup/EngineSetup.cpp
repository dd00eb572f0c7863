#include "engine/setup/EngineSetup.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/setup/InstallAudio.h"
#include "engine/setup/InstallRendering.h"
#include "engine/storage/Storage.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

void InstallEngineSystems(Runtime& runtime, const EngineSetup& setup) {
    // The save opens before anything reads it, so a damaged one is set aside at the start.
    Storage::For(runtime);
    InstallInput(runtime);
    InstallPhysics2D(runtime);
    InstallTweens(runtime);
    InstallAnimation(runtime);
    InstallRendering(runtime, setup);
    InstallAudio(runtime, setup);
}

}  // namespace engine

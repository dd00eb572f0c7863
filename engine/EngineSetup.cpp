/*
 * Adds input, tweens, animation, rendering and audio to a runtime in that fixed order; only
 * rendering and audio receive the setup options.
 */
#include "engine/EngineSetup.h"

#include "engine/audio/InstallAudio.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderingSetup.h"
#include "engine/tween/TweenSystem.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

void InstallEngineSystems(Runtime& runtime, const EngineSetup& setup) {
    InstallInput(runtime);
    InstallTweens(runtime);
    InstallAnimation(runtime);
    InstallRendering(runtime, setup);
    InstallAudio(runtime, setup);
}

}  // namespace engine

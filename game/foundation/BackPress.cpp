/*
 * Remembers the loader panel for the current run through a Ref, so a destroyed panel reads as null
 * and not as a dangling pointer.
 */
#include "game/foundation/BackPress.h"

#include "engine/core/Ref.h"
#include "game/foundation/IGenericPanelControl.h"

namespace {
struct RunLoader {
    engine::Ref<IGenericPanelControl> panel;
};
}  // namespace

IGenericPanelControl* BackPress::Loader() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->PerRun<RunLoader>().panel.Get() : nullptr;
}

// Unlike the getter, which answers null without a run, setting needs a current one.
void BackPress::Loader(IGenericPanelControl* panel) { engine::Runtime::Current().PerRun<RunLoader>().panel = panel; }

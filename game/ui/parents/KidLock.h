#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/gate/ParentalGate.h"

/// The kid lock at work (switched in the parents' corner, off by default): while it is on, the
/// window's close button, Alt+F4 and every way the game offers out ask the parental gate first;
/// the grown-up who answers leaves. What the desktop does above the game (the Super key,
/// switching workspaces) is the desktop's and stays open.
class KidLock : public engine::Component {
public:
    engine::Ref<ParentalGate> gate;

    /// With the lock on and a gate to ask: asks, and runs `leave` on the right answer.
    /// Otherwise runs `leave` at once.
    static void AskBeforeLeaving(engine::Runtime& runtime, std::function<void()> leave);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// A held close request of this frame asks the gate; answered, the run ends (and saves).
    void OnUpdate() override;
};

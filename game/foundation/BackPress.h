#pragma once
#include "game/foundation/Singleton.h"

class IGenericPanelControl;

/// What the back key does in a scene; each scene adds its own handler. The base does nothing.
class BackPress : public Singleton<BackPress> {
public:
    BackPress() { Initialize(this); }

    /// The panel the current activity was opened from. Panels outlive scenes, so a plain
    /// pointer is safe here; the activity panel sets itself first when it is created.
    inline static IGenericPanelControl* Loader = nullptr;

    virtual void Execute() {}
};

#pragma once
#include "game/foundation/Singleton.h"

class IGenericPanelControl;

/// What the back key does in a scene; each scene adds its own handler. The base does nothing.
class BackPress : public Singleton<BackPress> {
public:
    BackPress() { Initialize(this); }

    /// The panel the current activity was opened from, for the rest of the run or until it is
    /// destroyed; the activity panel sets itself first when it is created.
    static IGenericPanelControl* Loader();
    static void Loader(IGenericPanelControl* panel);

    virtual void Execute() {}
};

#pragma once
#include "game/world/WorldObject.h"

/// A world object with an on/off state (a lamp switch, a tap): each toggle runs the matching action list.
class TogglerObject : public WorldObject {
public:
    bool IsOn = false;
    /// Applies the state on the first frame.
    bool Init = false;
    engine::Event<> ToggleOn;
    engine::Event<> ToggleOff;

    /// Flips IsOn, then runs the matching action list.
    void Toggle();
    virtual void OnToggleOn();
    virtual void OnToggleOff();

protected:
    void OnStart() override;
};

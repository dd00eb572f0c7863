/*
 * Raises the event matching IsOn through overridable hooks; the start does so only with Init set,
 * and flips nothing.
 */
#include "game/world/TogglerObject.h"

void TogglerObject::OnStart() {
    if (!Init) return;
    if (IsOn)
        OnToggleOn();
    else
        OnToggleOff();
}

void TogglerObject::Toggle() {
    IsOn = !IsOn;
    if (IsOn)
        OnToggleOn();
    else
        OnToggleOff();
}

void TogglerObject::OnToggleOn() { ToggleOn.Raise(); }
void TogglerObject::OnToggleOff() { ToggleOff.Raise(); }

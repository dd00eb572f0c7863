#pragma once

/// The home scene's character as the panel stack drives it: frozen while a panel opens.
/// Registered with LinkSlot<IHomeCharacterControl>::Set(this) by the home character.
class IHomeCharacterControl {
public:
    virtual ~IHomeCharacterControl() = default;
    virtual void SetForceUninteractable() = 0;
};

#pragma once

/// The home scene's character: frozen while a panel opens and behind the first dialogs of a run,
/// cheering at a level-up.
class IHomeCharacter {
public:
    virtual ~IHomeCharacter() = default;
    virtual void SetForceUninteractable() = 0;
    /// Freezes (false) or unfreezes (true) its animation.
    virtual void ActivateAnimator(bool on) = 0;
    /// His cheer when a level is completed.
    virtual void Cheer() = 0;
};

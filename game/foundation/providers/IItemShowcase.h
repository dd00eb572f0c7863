#pragma once

/// The item showcase of an activity scene. It is part of the play, so it stays off the panel
/// stack, yet the back key puts it away before the scene's own back.
class IItemShowcase {
public:
    virtual ~IItemShowcase() = default;
    virtual bool IsShown() const = 0;
    virtual void PutAway() = 0;
};

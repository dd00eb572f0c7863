#pragma once

/// The interface layer shared by every scene (settings, level and status buttons), which a
/// scene may hide; it comes back when the home scene loads.
class ISharedCanvas {
public:
    virtual ~ISharedCanvas() = default;
    virtual void HideUICanvas() = 0;
};

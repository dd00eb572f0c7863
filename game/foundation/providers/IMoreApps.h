#pragma once

/// The house promotions' list of the studio's other games.
class IMoreApps {
public:
    virtual ~IMoreApps() = default;
    virtual void OpenMoreApps() = 0;
};

#pragma once

/// The network status: whether the device can reach the internet now.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool Status() = 0;
};

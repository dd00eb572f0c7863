#pragma once

/// An item that fills the boy's energy when eaten (a food): the showcase writes its share, and
/// offers it for a video when it may be had that way.
class IFoodFill {
public:
    virtual ~IFoodFill() = default;
    /// Energy one piece gives, 0..1.
    virtual float FillValue() const = 0;
    /// May be earned by watching a video.
    virtual bool PurchasableByRewardVideo() const { return false; }
};

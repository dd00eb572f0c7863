#pragma once

/// An item that fills the boy's energy when eaten (a food): the showcase writes its share.
class IFoodFill {
public:
    virtual ~IFoodFill() = default;
    /// Energy one piece gives, 0..1.
    virtual float FillValue() const = 0;
};

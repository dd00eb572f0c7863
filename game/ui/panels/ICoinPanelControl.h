#pragma once

namespace engine {
class RectTransform;
}

/// A panel that wants the coin counter shown beside it while it is the top panel.
class ICoinPanelControl {
public:
    virtual ~ICoinPanelControl() = default;
    /// Where the coin counter goes; nullptr sends it home.
    virtual engine::RectTransform* CoinTransform() const = 0;
};

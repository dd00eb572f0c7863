#pragma once

/// The coin dispenser panel (pick one of the cards, win its coins).
class IDispenserPanel {
public:
    virtual ~IDispenserPanel() = default;
    virtual void OpenPanel() = 0;
};

#pragma once

/// The coins panel: its free-coins page of reward tasks.
class ICoinsPanel {
public:
    virtual ~ICoinsPanel() = default;
    /// Opens the panel on its default page.
    virtual void OpenPanel() = 0;
};

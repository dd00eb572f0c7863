#pragma once

/// What every panel and every show/hide strategy can do.
class BasePanelProperties {
public:
    virtual ~BasePanelProperties() = default;
    virtual void OpenPanel() = 0;
    virtual void ClosePanel() = 0;
    virtual bool IsOpen() const = 0;
};

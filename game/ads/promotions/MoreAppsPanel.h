#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Image.h"
#include "game/ads/promotions/GoToMarketUrl.h"
#include "game/foundation/providers/IMoreApps.h"
#include "game/ui/layout/ScrollRectSnap.h"
#include "game/ui/panels/BasePanel.h"

/// The row of promotions opened from the settings' more-apps button, one big button per
/// place, paged by the snapping scroll list. While it exists the button's icon shows each
/// promotion in turn, and the row opens on the one just shown. Closes at every scene load.
class MoreAppsPanel : public BasePanel<MoreAppsPanel>, public IMoreApps {
public:
    /// The store buttons among its children, inactive ones included, in hierarchy order (first frame).
    std::vector<engine::Ref<GoToMarketUrl>> marketUrls;
    int imageIndex = 0;
    /// Seconds each icon stays on the button.
    float timeToChange = 3.0f;
    /// The picture on the button that opens the panel.
    engine::Ref<engine::Image> moreAppsImage;
    engine::Ref<ScrollRectSnap> scrollSnap;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;

    MoreAppsPanel() { Initialize(this); }

    void OpenMoreApps() override { OpenPanel(); }
    /// Opens on the button whose icon is showing.
    void OpenPanel() override;
    void OnNext();
    void OnPrev();
    /// Shows the icon of button `imageIndex` on the opening button.
    void ChangeIcons();

protected:
    void SetPanel() override;
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine CycleIcons();
    int Count() const { return static_cast<int>(marketUrls.size()); }

    engine::ScopedSubscription sceneLoaded_;
};

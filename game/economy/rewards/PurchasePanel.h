#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/rewards/StorePanel.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/ui/panels/BasePanel.h"
#include "game/ui/panels/ICoinPanelControl.h"

/// The coins panel, opened from the coin counter and wherever coins run short. One page shows
/// at a time, the free-coins page unless another is asked for; the coin counter sits on it.
class PurchasePanel : public BasePanel<PurchasePanel>, public ICoinPanelControl, public ICoinsPanel {
public:
    /// The page shown when none is asked for.
    engine::Ref<StorePanel> defaultPanel;
    engine::Ref<StorePanel> currentPanel;
    /// Switched on while the panel shows.
    engine::Ref<engine::GameObject> Panel;
    /// Where the coin counter goes while this panel is on top.
    engine::Ref<engine::RectTransform> coinTransform;

    PurchasePanel() { Initialize(this); }

    /// Opens the panel on `page`, or on the default page when none is given.
    void ShowPanel(StorePanel* page = nullptr);
    /// The close button: from another page back to the default one, from the default one shut.
    void Close();
    /// Opens on the default page.
    void OpenPanel() override { ShowPanel(nullptr); }
    engine::RectTransform* CoinTransform() const override { return coinTransform.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetPanel() override;
};

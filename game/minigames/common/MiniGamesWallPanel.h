#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/providers/IMiniGamesWall.h"
#include "game/ui/panels/BasePanel.h"
#include "game/ui/panels/ICoinPanelControl.h"

/// The wall of mini-game cards, opened from the home scene's games button and from the
/// play-the-games reward task. The coin counter sits in its corner while it is on top. It goes
/// away when another scene loads.
class MiniGamesWallPanel : public BasePanel<MiniGamesWallPanel>, public ICoinPanelControl, public IMiniGamesWall {
public:
    /// Switched on to show the wall, with its backdrop.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
    /// Where the coin counter goes.
    engine::Ref<engine::RectTransform> coinTransform;
    engine::Ref<engine::GameObject> coinImage;

    MiniGamesWallPanel() { Initialize(this); }

    engine::RectTransform* CoinTransform() const override { return coinTransform.Get(); }
    /// Each card shows whether its game can be played yet.
    void OpenPanel() override;

protected:
    void SetPanel() override;
    void OnCreate() override;
    void OnStart() override;

private:
    engine::ScopedSubscription anyScene_;
};

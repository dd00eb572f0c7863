#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/IReward.h"

/// When the home scene has loaded for the first time in a run: freezes the boy behind the
/// dialog and hands out the first-run gift or the daily bonus, whichever is due.
class FirstSessionInit : public engine::Component {
public:
    /// Picture of coins handed to the daily bonus dialog.
    std::string coinsImage = "art/ui/coin.svg";

    /// Makers of the two rewards (set by the bonus code; none means nothing is due).
    inline static std::function<std::unique_ptr<IReward>()> makeInitialCoinsGiveaway;
    inline static std::function<std::unique_ptr<IReward>(const std::string& coinsImage)> makeDailyBonus;
    /// Freezes (false) or unfreezes (true) the home character's animation.
    inline static std::function<void(bool)> activateAnimator;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStartScene();
};

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"

/// When the home scene has loaded for the first time in a run: freezes the boy behind the
/// dialog and hands out the first-run gift or the daily bonus, whichever is due (both come
/// from the run's IRewards; without it nothing is due).
class FirstSessionInit : public engine::Component {
public:
    /// Picture of coins handed to the daily bonus dialog.
    std::string coinsImage = "art/ui/coin.svg";

protected:
    void OnStart() override;

private:
    void OnStartScene();

    engine::ScopedSubscription startScene_;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/CoinReward.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/ICoinCounter.h"

/// The coin counter: shows the balance at once when it starts, then counts to every new balance
/// over `transitionTime`, up with coins flying into it, down without. Tapping it opens the coins
/// panel; it moves beside the top panel that wants it.
class CoinsButton : public engine::Component, public ICoinCounter {
public:
    /// Differences smaller than this jump at once.
    static constexpr int JUMP_BELOW = 6;
    /// A flight takes this part of the whole count.
    static constexpr float FLIGHTS_PER_COUNT = 20.0f;

    static CoinsButton* Instance() { return Provided<CoinsButton>(); }

    /// The wallet's balance, as last read.
    int Coins = 0;
    engine::Ref<engine::Text> text;
    /// Seconds a count takes.
    float transitionTime = 8.0f;
    /// Seconds since the count started moving.
    float moveTime = 0.0f;
    engine::Ref<CoinReward> coinReward;
    /// The counter's home place.
    engine::Ref<engine::RectTransform> baseParent;
    /// The counter's own rectangle, moved between places.
    engine::Ref<engine::RectTransform> coinButton;

    /// The number shown.
    int CurrentCoins() const { return currentCoins_; }
    void CurrentCoins(int value);

    void Show(engine::RectTransform* parent) override;
    /// The counter's button: the click, then the coins panel.
    void OnClickHandle();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void OnWalletChanged();

    int currentCoins_ = 0;
    engine::ScopedSubscription walletChanged_;
};

/*
 * Keeps two numbers, the wallet's balance as the goal and the number on screen, and lets the fixed
 * tick bring the second to the first. A change in the wallet only moves the goal, so credits that
 * come close together run into one count. The counter can be found through the runtime from
 * OnCreate until OnDestroy.
 */
#include "game/economy/rewards/CoinsButton.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/ui/panels/ButtonSound.h"

void CoinsButton::OnCreate() {
    GetRuntime().Provide<CoinsButton>(*this);
    GetRuntime().Provide<ICoinCounter>(*this);
}

void CoinsButton::OnStart() {
    engine::WalletStore& wallet = engine::WalletStore::For(GetRuntime());
    Coins = wallet.Balance(engine::WalletStore::COINS);
    CurrentCoins(Coins);
    walletChanged_ = wallet.Changed.Listen(this, &CoinsButton::OnWalletChanged);
}

void CoinsButton::OnDestroy() {
    // A count cut off halfway ends on the last balance read.
    CurrentCoins(Coins);
    walletChanged_.Reset();
    GetRuntime().Withdraw<CoinsButton>(*this);
    GetRuntime().Withdraw<ICoinCounter>(*this);
}

void CoinsButton::OnWalletChanged() { Coins = engine::WalletStore::For(GetRuntime()).Balance(engine::WalletStore::COINS); }

void CoinsButton::CurrentCoins(int value) {
    currentCoins_ = value;
    if (engine::Text* shown = text.Get()) shown->SetText(std::to_string(value));
}

void CoinsButton::OnFixedUpdate() {
    CoinReward* coin = coinReward.Get();
    if (currentCoins_ == Coins) {
        if (coin && coin->IsAnimating()) coin->SetAnimate(false, 0.0f);
        return;
    }
    // The first tick of an upward count only starts the flights, 8 / 20 = 0.4 seconds each by
    // default, and restarts the clock; the number moves from the next tick on.
    if (currentCoins_ < Coins && coin && !coin->IsAnimating()) {
        coin->SetAnimate(true, transitionTime / FLIGHTS_PER_COUNT);
        moveTime = 0.0f;
        return;
    }
    // The cast to int below drops fractions: counting up with 5 to go and t at 0.1 would add 0.5
    // and show no change, so the last few coins are jumped.
    if (std::abs(currentCoins_ - Coins) < JUMP_BELOW) {
        CurrentCoins(Coins);
        moveTime = 0.0f;
        return;
    }
    // t is applied to the gap still left, not to the whole count: 2 of 8 seconds in, t is 0.25 and
    // 100 on the way to 300 becomes 150.
    const float t = std::clamp(moveTime / transitionTime, 0.0f, 1.0f);
    CurrentCoins(static_cast<int>(static_cast<float>(currentCoins_) + static_cast<float>(Coins - currentCoins_) * t));
    moveTime += static_cast<float>(GetRuntime().GetTime().FixedDeltaTime());
}

void CoinsButton::Show(engine::RectTransform* parent) {
    engine::RectTransform* counter = coinButton.Get();
    if (!counter) return;
    // No parent means back to the home place.
    engine::RectTransform* place = parent ? parent : baseParent.Get();
    if (place) counter->HostTransform().SetParent(&place->HostTransform(), false);
    counter->anchoredPosition = glm::vec2{0.0f};
    counter->HostTransform().LocalPosition(glm::vec3{0.0f});
    counter->Host().SetActive(true);
}

void CoinsButton::OnClickHandle() {
    PlayButtonSound();
    if (ICoinsPanel* panel = GetRuntime().Get<ICoinsPanel>()) panel->OpenPanel();
}

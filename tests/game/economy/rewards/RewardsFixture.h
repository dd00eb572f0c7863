#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"

namespace rewards_test {

/// An ad manager that shows its ad over a few frames and then runs the finish action, as the
/// real one does once the ad has closed.
struct FakeAdManager : engine::Component, IInterstitials {
    engine::Event<bool> ready;
    int framesShowing = 3;
    int adsShown = 0;
    bool lastPreferredReward = false;

    engine::Event<bool>& AdReady() override { return ready; }
    void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) override {
        ++adsShown;
        lastPreferredReward = preferRewardVideo;
        pending_ = std::move(onComplete);
        framesLeft_ = framesShowing;
    }
    bool IsShowing() const { return static_cast<bool>(pending_); }

protected:
    void OnCreate() override { GetRuntime().Provide<IInterstitials>(*this); }
    void OnUpdate() override {
        if (!pending_ || --framesLeft_ > 0) return;
        std::function<void()> done = std::move(pending_);
        pending_ = nullptr;
        done();
    }

private:
    std::function<void()> pending_;
    int framesLeft_ = 0;
};

/// A headless run with the panel stack, a canvas and the game's dialogs.
struct RewardsFixture : ::testing::Test {
    test::TestRuntime t;
    engine::GameObject& canvas = t.Create("PanelCanvas");

    RewardsFixture() {
        t.Create("PanelManager").AddComponent<PanelManager>();
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });
    }

    engine::WalletStore& Wallet() { return engine::WalletStore::For(t.runtime); }
    /// The dialog on top of the panel stack, or nullptr.
    DialogBox* TopDialog() { return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()); }
    std::vector<std::string> Headlines() const {
        std::vector<std::string> found;
        for (const auto& line : t.Events("dialog_opened")) found.push_back(line["headline"]);
        return found;
    }
    /// The balances the trace reported, in order.
    std::vector<int> CoinLines() const {
        std::vector<int> found;
        for (const auto& line : t.Events("coins")) found.push_back(line["balance"]);
        return found;
    }
};

}  // namespace rewards_test

#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "game/FirstRunGift.h"
#include "engine/core/Object.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SettableReachability.h"
#include "game/ads/InterestialManager.h"
#include "game/ads/InterestialService.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IAdScreens.h"

namespace test {

/// The game's ad screens as a test sees them: what was shown, and the close of each.
struct FakeAdScreens : engine::Object, IAdScreens {
    std::vector<std::string> shown;
    std::function<void()> closeBreak, closePromotion;
    std::function<void(bool)> closeClip;

    void ShowBreakCard(std::function<void()> onClosed) override {
        shown.push_back("break");
        closeBreak = std::move(onClosed);
    }
    void ShowRewardedClip(std::function<void(bool)> onClosed) override {
        shown.push_back("clip");
        closeClip = std::move(onClosed);
    }
    bool HousePromotionReady() const override { return true; }
    void ShowHousePromotion(std::function<void()> onClosed) override {
        shown.push_back("promotion");
        closePromotion = std::move(onClosed);
    }
};

/// The whole game booted to the room in its second session, with the ad screens, a network
/// that a test switches, and the remote configuration it was given. One per table row.
struct AdsRun {
    void Boot(nlohmann::json config = nlohmann::json::object(), bool online = true) {
        net.SetReachable(online);
        engine::RemoteConfig::For(t.runtime).SetValues(std::move(config));
        TakeTheFirstRunGift();
        // The networks load at boot, before the shared layer builds the game's own screens,
        // which then replace these: the test puts its own back, so it sees every show.
        t.runtime.Provide<IAdScreens>(screens);
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        t.runtime.Provide<IAdScreens>(screens);
        LocalStorage::SetInt("SessionCounter", 2);
    }

    /// ShowAdIfApplicable with an action that counts its runs in `ran[index]`.
    void AskForBreak(std::size_t index) {
        if (ran.size() <= index) ran.resize(index + 1, 0);
        zep::ads::InterestialService::ShowAdIfApplicable([this, index] { ++ran[index]; });
    }
    /// The networks whose ads went on screen, in order.
    std::vector<std::string> ShownNetworks() const {
        std::vector<std::string> networks;
        for (const auto& line : t.Events("ad_show")) networks.push_back(line["network"]);
        return networks;
    }
    static nlohmann::json Failing(std::initializer_list<const char*> units) {
        nlohmann::json ads = nlohmann::json::object();
        for (const char* unit : units) ads[unit] = {{"fill", false}};
        return {{"SIMULATED_ADS", ads}};
    }

    TestRuntime t;
    FakeAdScreens screens;
    engine::SettableReachability& net = static_cast<engine::SettableReachability&>(
        engine::Reachability::Install(t.runtime, std::make_unique<engine::SettableReachability>()));
    std::vector<int> ran;
};

}  // namespace test

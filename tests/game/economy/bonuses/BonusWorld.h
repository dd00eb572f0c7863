#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/TestClock.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"

namespace test {

/// The home boy as the bonuses see him: frozen (false) and unfrozen (true), in order.
struct BoySpy : engine::Object, IHomeCharacter {
    std::vector<bool> animator;
    void SetForceUninteractable() override {}
    void ActivateAnimator(bool on) override { animator.push_back(on); }
    void Cheer() override {}
};

/// An ad manager whose video ends when the test says so.
struct FakeAds : engine::Object, IInterstitials {
    engine::Event<bool> ready;
    std::vector<bool> preferVideo;
    std::function<void()> pending;
    engine::Event<bool>& AdReady() override { return ready; }
    void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) override {
        preferVideo.push_back(preferRewardVideo);
        pending = std::move(onComplete);
    }
    void FinishAd() { std::exchange(pending, nullptr)(); }
};

/// One run of the game over a save folder that outlives it, with the time of day set by the
/// test, the dialogs and the panel stack, and the home boy.
struct BonusRun {
    BonusRun(const std::filesystem::path& save, const UtcTime& now) : t({.headless = true}, Options(save)) {
        t.runtime.Own<IClock>(std::make_unique<FixedClock>(now));
        panels = &t.Create("PanelManager").AddComponent<PanelManager>();
        engine::GameObject& canvas = t.Create("PanelCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        dialogs = &canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });
        t.runtime.Provide<IHomeCharacter>(boy);
    }

    static engine::RuntimeOptions Options(const std::filesystem::path& save) {
        engine::RuntimeOptions o = TestRuntime::DefaultOptions();
        o.dataDir = save;
        return o;
    }

    /// The dialog in front, if any.
    DialogBox* TopDialog() const { return dynamic_cast<DialogBox*>(panels->GetLastPanel()); }
    std::string TopHeadline() const {
        DialogBox* box = TopDialog();
        return box && box->headlineText ? box->headlineText->key : "";
    }
    /// Presses the dialog's main button; false when no dialog is open.
    bool Accept() {
        DialogBox* box = TopDialog();
        if (!box) return false;
        box->Button1->Click();
        t.StepSeconds(DialogBox::DESTROY_DELAY + 0.05);
        return true;
    }
    int Coins() { return engine::WalletStore::For(t.runtime).Balance(); }
    /// The game's quit path: listeners, then the save.
    void Quit() { t.runtime.NotifyQuit(); }

    TestRuntime t;
    BoySpy boy;
    PanelManager* panels = nullptr;
    DialogBoxCreator* dialogs = nullptr;
};

}  // namespace test

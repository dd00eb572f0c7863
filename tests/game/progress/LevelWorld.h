#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/foundation/providers/IItemCatalogue.h"
#include "game/foundation/providers/IItemUnlocks.h"
#include "game/foundation/providers/ILevels.h"
#include "game/foundation/providers/IPlayerInfo.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelLadderView.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/PlayerInfoData.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

namespace test {

/// The activities panel as the level logic sees it: two category values and a count of resets.
struct FakeActivities : engine::Component, IActivitiesPanel {
    std::vector<engine::Ref<FillProgress>> categories;
    int resets = 0;

    void OpenPanel() override {}
    FillProgress* GetActivityProgress(const std::string&) override { return nullptr; }
    std::vector<FillProgress*> Categories() override {
        std::vector<FillProgress*> all;
        for (const auto& c : categories) all.push_back(c.Get());
        return all;
    }
    void ResetAllValues() override {
        ++resets;
        for (const auto& c : categories) c->Reset();
    }
    void SaveStartValues() override {}
    std::vector<std::string> ActivitiesLeastCompleteFirst() const override { return {}; }
};

/// The catalogue as the reset and the ladder reach it: a count of resets and the gifts.
struct FakeCatalogue : engine::Object, IItemCatalogue, IItemUnlocks {
    int coinItemsRemoved = 0;
    std::vector<LevelUnlock> unlocks;

    void RemoveCoinBoughtItems() override { ++coinItemsRemoved; }
    std::vector<LevelUnlock> LevelUnlocks() const override { return unlocks; }
};

/// The shared layer's part that the levels live in, on an in-memory save: the panel stack and
/// dialogs, the scene manager over the home and birthday scenes, a fake activities panel with
/// two categories, the level value with its particles, and the real ladder. Nothing starts
/// until the first Step().
struct LevelWorld {
    /// `level` is the stored level; `full` fills both categories before the level starts.
    explicit LevelWorld(int level, bool full = false, std::vector<LevelUnlock> unlocks = {}) {
        for (const char* name : {"Start", "Birthday"}) t.runtime.GetScenes().Register(name, {[](engine::Scene&) {}, {}});
        analytics = &static_cast<engine::RecordingAnalyticsSink&>(
            engine::AnalyticsSink::Install(t.runtime, std::make_unique<engine::RecordingAnalyticsSink>()));
        PlayerInfoData::Instance();
        if (level > 0) LocalStorage::SetInt(LevelProgress::KEY, level);
        catalogue.unlocks = std::move(unlocks);
        t.runtime.Provide<IItemCatalogue>(catalogue);
        t.runtime.Provide<IItemUnlocks>(catalogue);

        engine::GameObject& root = t.Create("Shared");
        t.runtime.GetScenes().DontDestroyOnLoad(root);
        panels = &root.AddComponent<PanelManager>();
        scenes = &root.AddComponent<MySceneManager>([&](MySceneManager& m) {
            m.anim = &root.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
        });
        engine::GameObject& canvas = t.Scene().CreateObject("PanelCanvas", &root);
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {1280, 720};
        ladder = &LevelLadderView::Build(canvas);
        engine::GameObject& dialogHost = t.Scene().CreateObject("Dialogs", &canvas);
        dialogs = &dialogHost.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });

        activities = &root.AddComponent<FakeActivities>();
        for (const char* name : {"Hygiene", "Food"}) {
            FillProgress& category = t.Scene().CreateObject(name, &root).AddComponent<FillProgress>();
            if (full) category.SetVal(1.0f);
            activities->categories.emplace_back(&category);
        }
        t.runtime.Provide<IActivitiesPanel>(*activities);

        engine::GameObject& levelObject = t.Scene().CreateObject(LevelProgress::KEY, &root);
        particles = &t.Scene().CreateObject("Burst", &levelObject).AddComponent<engine::ParticleSystem>();
        level_ = &levelObject.AddComponent<LevelProgress>([&](LevelProgress& l) { l.particleSystem = particles; });
    }

    LevelProgress& Level() { return *level_; }
    int Coins() { return engine::WalletStore::For(t.runtime).Balance(); }
    void FillBar() {
        for (const auto& c : activities->categories) c->SetVal(1.0f);
    }
    /// The dialog on top of the panel stack, or nullptr.
    DialogBox* OpenDialog() { return dynamic_cast<DialogBox*>(panels->GetLastPanel()); }
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const engine::AnalyticsEvent& e : analytics->sent)
            if (e.name == "Level") sent.push_back(e.parameterName + ":" + e.parameterValue);
        return sent;
    }

    TestRuntime t;
    FakeCatalogue catalogue;
    engine::RecordingAnalyticsSink* analytics = nullptr;
    PanelManager* panels = nullptr;
    MySceneManager* scenes = nullptr;
    DialogBoxCreator* dialogs = nullptr;
    FakeActivities* activities = nullptr;
    LevelLadderPanel* ladder = nullptr;
    engine::ParticleSystem* particles = nullptr;

private:
    LevelProgress* level_ = nullptr;
};

}  // namespace test

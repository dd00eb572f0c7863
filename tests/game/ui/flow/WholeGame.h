#pragma once
#include <string>

#include "TestRuntime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/FirstRunGift.h"
#include "game/boot/GameSetup.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/flow/ActivitySceneInput.h"
#include "game/ui/panels/PanelManager.h"
#include "game/world/PlayerInput.h"

namespace test {

/// The whole game booted to the room for a child who has taken the first-run gift, with stand-ins for activities the scene table does not
/// have yet (each with the touch input that reads the back key, as every activity has).
class WholeGame {
public:
    WholeGame() {
        for (const char* name : {"Bathroom", "Yoga", "Breakfast"})
            t.runtime.GetScenes().Register(name, {[](engine::Scene& scene) {
                                                      engine::GameObject& input = scene.CreateObject("Input");
                                                      input.AddComponent<PlayerInput>();
                                                      input.AddComponent<ActivitySceneInput>();
                                                  },
                                                  {}});
        TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        for (int i = 0; i < 10 && Scene() != "Start"; ++i) t.StepSeconds(1.0);
        t.StepSeconds(1.0);
    }

    std::string Scene() { return t.runtime.GetScenes().ActiveSceneName(); }
    /// Long enough for a load behind the loading cover, or a panel to open.
    void Settle() { t.StepSeconds(2.0); }

    void Tap(engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        const glm::vec2 p = target->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = p});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = p});
        Settle();
    }
    void PressBack() {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Back});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = engine::Key::Back});
        Settle();
    }
    engine::GameObject* Shared(const std::string& path) {
        engine::GameObject* canvas = t.runtime.GetScenes().Find("UICanvas");
        return canvas ? canvas->FindChild(path) : nullptr;
    }
    void TapHouse() { Tap(Shared("SettingButtons/ActivitySceneButtons/HomeButton")); }
    /// A row of the activities panel, on the page of its group.
    void TapRow(const std::string& group, const std::string& activity) {
        ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
        panel->ShowGroup(group);
        Settle();
        Tap(panel->Host().FindChild("Card/Groups/Content/" + group + "/" + activity));
    }
    void TapDialogButton() {
        auto* dialog = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
        ASSERT_NE(dialog, nullptr);
        Tap(&dialog->Button1->Host());
    }

    TestRuntime t;
};

}  // namespace test

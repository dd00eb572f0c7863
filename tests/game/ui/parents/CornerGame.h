#pragma once
#include <algorithm>
#include <filesystem>
#include <string>

#include "TestRuntime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/FirstRunGift.h"
#include "game/boot/GameSetup.h"
#include "game/ui/controls/InfoPanel.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/parents/ParentsCorner.h"
#include "game/GateAnswer.h"

namespace test {

/// The whole game booted to the room, its save in `dataDir` (empty: in memory), so a second
/// run on the same folder is the next start of the game.
class CornerGame {
public:
    explicit CornerGame(const std::filesystem::path& dataDir = {}) : t({.headless = true}, Options(dataDir)) {
        TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        for (int i = 0; i < 10 && t.runtime.GetScenes().ActiveSceneName() != "Start"; ++i) t.StepSeconds(1.0);
        t.StepSeconds(1.0);
    }

    static engine::RuntimeOptions Options(const std::filesystem::path& dataDir) {
        engine::RuntimeOptions o = TestRuntime::DefaultOptions();
        o.dataDir = dataDir;
        return o;
    }

    ParentsCorner& Corner() { return *ParentsCorner::Instance(); }
    ParentalGate& Gate() { return *Corner().gate.Get(); }
    /// The grown-up's answer (or a wrong one) to the question the gate asks now.
    void AnswerGate(bool right = true) {
        test::AnswerGate(Gate(), right);
        t.Step();
    }
    /// The parents' row of the information panel, then the right answer.
    void OpenCorner() {
        InfoPanel::Instance()->OnParentsCorner();
        t.Step();
        AnswerGate();
    }
    /// Clicks the button at `path` below the corner's card ("Parents_Music/Switch").
    void Click(const std::string& path) {
        engine::GameObject* target = Corner().Panel.Get()->FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        target->GetComponent<engine::Button>()->Click();
        t.Step();
    }

    TestRuntime t;
};

}  // namespace test

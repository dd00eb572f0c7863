#pragma once
#include <glm/vec3.hpp>

#include "TestRuntime.h"
#include "engine/core/PlatformEvent.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/boot/SharedLayer.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/brushing/BrushObject.h"
#include "game/scenes/brushing/BrushingScene.h"
#include "game/scenes/brushing/BrushingScenePlayer.h"
#include "game/scenes/brushing/Mouthwash.h"
#include "game/scenes/brushing/PasteObject.h"
#include "game/scenes/home/StartScene.h"

namespace test {

/// The real bathroom with the kept layer the boot would have built, at `fps` frames a second.
struct Bathroom {
    explicit Bathroom(double fps = 60.0, float startProgress = 0.0f, glm::ivec2 screen = {1280, 720})
        : fps(fps), t({.headless = true}, TestRuntime::DefaultOptions(), screen) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        BrushingScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        if (FillProgress* value = Progress()) value->SetVal(startProgress);
        scenes.LoadScene(BrushingScene::NAME);
        Step(2);
        boy = BrushingScenePlayer::Instance();
        brush = BrushObject::SelectedObject();
        paste = PasteObject::SelectedObject();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / fps);
    }
    FillProgress* Progress() {
        IActivitiesPanel* panel = t.runtime.Get<IActivitiesPanel>();
        return panel ? panel->GetActivityProgress(BrushingScene::NAME) : nullptr;
    }
    /// Holds the brush (its wiggle stopped) so that its head is at `world`.
    void HeadAt(glm::vec3 world) {
        brush->Vibrate(false);
        engine::Transform& holder = brush->HostTransform();
        holder.Position(holder.Position() + world - brush->pastePos->transform.Position());
    }
    /// A frame of the finger down with the brush (or another object) dragged.
    void Touch(WorldObject* dragged, glm::vec3 screen = {640, 360, 0}) {
        boy->OnScreenTouchDown(screen, dragged);
        Step();
    }
    /// Carried under the tube and given its paste, as a tap on the brush and one on the tube would.
    void BrushWithPaste() {
        brush->OnClick();
        Step(60);
        paste->ApplyPaste();
    }
    /// Where a world point is seen on screen (pixels).
    static glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world)); }
    /// Where the finger finds `object`: the middle of its touch box, on screen.
    static glm::vec2 OnScreen(const WorldObject& object) {
        const auto* box = object.Host().GetComponentInChildren<engine::BoxCollider>();
        return OnScreen(box ? box->WorldBounds().center : object.HostTransform().Position());
    }
    /// One frame with the finger put down, moved or lifted at `screen` through the real input.
    void Finger(engine::PlatformEvent::Kind kind, glm::vec2 screen) {
        t.platform.Push({.kind = kind, .position = screen});
        Step();
    }
    void Tap(glm::vec2 screen) {
        Finger(engine::PlatformEvent::Kind::PointerDown, screen);
        Finger(engine::PlatformEvent::Kind::PointerUp, screen);
    }
    /// A mouthwash bottle of the shelf.
    Mouthwash* Bottle() {
        for (const auto& o : t.Scene().Objects())
            if (auto* m = o->GetComponentInChildren<Mouthwash>(true)) return m;
        return nullptr;
    }
    engine::Box Teeth() const { return boy->teethBox->Bounds(); }
    float Param(const char* name) const { return boy->PlayerAnimator->GetFloat(name); }
    bool Flag(const char* name) const { return boy->PlayerAnimator->GetBool(name); }

    double fps;
    TestRuntime t;
    BrushingScenePlayer* boy = nullptr;
    BrushObject* brush = nullptr;
    PasteObject* paste = nullptr;
};

}  // namespace test

/*
 * Turns the slider's value into one temperature and passes it to the dial's words, its needle and
 * the shower. OnStart subscribes to touches, the shop's opening and the slider; a tap on the dial
 * shows the panel. The panel and the shop give way to each other: ShowController closes an open
 * shop, and the shop's open event hides the panel.
 */
#include "game/scenes/bathing/WaterController.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/bathing/Shower.h"
#include "game/world/PlayerInput.h"

void WaterController::OnStart() {
    WorldObject::OnStart();
    if (PlayerInput* input = PlayerInput::Instance()) touchDown_ = input->ScreenTouchDown.Listen(this, &WaterController::TouchDown);
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance())
        showcaseOpened_ = showcase->OnOpenEvent.Listen(this, &WaterController::HideController);
    if (engine::Slider* s = slider.Get()) {
        valueChanged_ = s->onValueChanged.Listen(this, &WaterController::SetTemperature);
        // The subscription reports changes, so the value the slider already has is applied by
        // hand; words, needle and shower then agree from the start.
        SetTemperature(s->Value());
    }
}

void WaterController::OnDestroy() {
    touchDown_ = {};
    showcaseOpened_ = {};
    valueChanged_ = {};
}

void WaterController::OnClick() {
    WorldObject::OnClick();
    ShowController();
}

void WaterController::ShowController() {
    if (engine::GameObject* panel = controller.Get()) panel->SetActive(true);
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance(); showcase && showcase->IsOpen()) showcase->ClosePanel();
}

void WaterController::HideController() {
    if (engine::GameObject* panel = controller.Get()) panel->SetActive(false);
}

bool WaterController::IsControllerShown() const {
    const engine::GameObject* panel = controller.Get();
    return panel && panel->ActiveSelf();
}

void WaterController::TouchDown(glm::vec3, WorldObject* dragged) {
    // A touch that drags nothing leaves the panel open.
    if (dragged && IsControllerShown()) HideController();
}

void WaterController::SetTemperature(float value) {
    // Cut towards zero, so 0.9 and -0.9 both give 0 (Normal), and -1 is needed for Hot.
    const int v = static_cast<int>(std::trunc(value));
    // With all three switched on first, the word hidden by the last choice returns without anyone
    // having to remember which it was.
    for (const engine::Ref<engine::Text>& label : {hot, cold, normal})
        if (engine::Text* t = label.Get()) t->Enabled(true);
    const char* phrase = "Normal";
    glm::vec3 rotation = normalRotation;
    engine::Ref<engine::Text> chosen = normal;
    if (v == -1) {
        phrase = "Hot";
        rotation = hotRotation;
        chosen = hot;
    } else if (v == 1) {
        phrase = "Cold";
        rotation = coldRotation;
        chosen = cold;
    }
    if (engine::LocalizedText* word = text.Get()) word->SetParams(phrase);
    if (engine::GameObject* n = needle.Get()) {
        engine::Tween::KillTweensOf(n->transform);
        engine::Tween::LocalRotate(n->transform, rotation, NEEDLE_SECONDS);
    }
    if (engine::Text* t = chosen.Get()) t->Enabled(false);
    // The whole number goes on unchanged; a value such as 2 kept the Normal defaults above, and
    // the shower reads it as Normal too.
    if (Shower* s = shower.Get()) s->SetTemperature(v);
}

/*
 * Turns the slider's value changes into the gym's speed event and shows or hides the control with
 * its helping hand. Whatever sets the value, be it a button step, Show or Hide, goes through the
 * slider itself, and its change callback leads to OnSliderValueChanged. OnStart must have run
 * before Show, since it works out the starting value.
 */
#include "game/scenes/exercise/GymSlider.h"

#include "game/ui/controls/HelperManager.h"

void GymSlider::OnCreate() {
    if (engine::Slider* s = slider.Get()) changed_ = s->onValueChanged.Listen(this, &GymSlider::ValueChanged);
}

void GymSlider::OnStart() {
    Hide();
    if (const engine::Slider* s = slider.Get()) startingVal = s->maxValue * 0.5f;
}

void GymSlider::ValueChanged(float) { OnSliderValueChanged(); }

void GymSlider::Show() {
    engine::GameObject* control = canvas.Get();
    engine::Slider* s = slider.Get();
    if (control) control->SetActive(true);
    if (!s) return;
    HelperManager* hand = HelperManager::Instance();
    engine::RectTransform* handle = s->handleRect.Get();
    engine::RectTransform* top = maxVal.Get();
    auto* within = control ? control->GetComponent<engine::RectTransform>() : nullptr;
    if (hand && handle && top) hand->ShowHelper(handle->Host().transform, top->Host().transform, within);
    s->Value(startingVal);
}

void GymSlider::Hide() {
    if (engine::GameObject* control = canvas.Get()) control->SetActive(false);
    if (engine::Slider* s = slider.Get()) s->Value(0.0f);
}

bool GymSlider::IsShown() const {
    const engine::GameObject* control = canvas.Get();
    return control && control->ActiveSelf();
}

void GymSlider::OnSliderValueChanged() {
    const engine::Slider* s = slider.Get();
    if (!s || !speed.HasListeners()) return;
    const float value = s->Value();
    speed.Raise(value);
    // Zero and the starting value are the ones Hide and Show set, so the hand survives them; with
    // a maximum of 1, 0.5 keeps it and a step to 0.6 hides it.
    if (value != 0.0f && value != startingVal)
        if (HelperManager* hand = HelperManager::Instance()) hand->HideHelper();
}

void GymSlider::IncreaseSpeed(bool faster) {
    if (engine::Slider* s = slider.Get()) s->Value(s->Value() + (faster ? modifyAmount : -modifyAmount));
}

void GymSlider::ResetSlider(float val) {
    if (engine::Slider* s = slider.Get()) s->Value(val);
}

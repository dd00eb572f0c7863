#include "game/progress/SliderFillType.h"

#include "engine/core/GameObject.h"

void SliderFillType::OnCreate() {
    if (!slider) slider = Host().GetComponent<engine::Slider>();
}

void SliderFillType::UpdateUI(float val) {
    // Without notifying: the bar follows the value, it is not the child moving the slider.
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(val);
}

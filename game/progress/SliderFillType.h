#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/foundation/FillType.h"

/// Shows a fill on a slider: the slider on the same object unless one is set.
class SliderFillType : public FillType {
public:
    engine::Ref<engine::Slider> slider;

    void UpdateUI(float val) override;

protected:
    void OnCreate() override;
};

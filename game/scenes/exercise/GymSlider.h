#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

/// The gym's speed control: a tall slider with plus and minus buttons. Shown, it starts at half
/// speed and the hand shows the child to push it up; moving it hides the hand. Hidden, its
/// value is 0.
class GymSlider : public engine::Component {
public:
    /// Raised with the slider's value on each change.
    engine::Event<float> speed;
    engine::Ref<engine::Slider> slider;
    /// Step of the plus and minus buttons.
    float modifyAmount = 0.1f;
    /// Shows or hides the whole control.
    engine::Ref<engine::GameObject> canvas;
    /// Where the hand points: the slider's top end.
    engine::Ref<engine::RectTransform> maxVal;
    /// Half the slider's maximum, set on the first frame.
    float startingVal = 0.0f;

    /// Shows the control at half speed, with the hand from the handle to the top.
    void Show();
    /// Hides the control; the speed goes to 0.
    void Hide();
    bool IsShown() const;
    void OnSliderValueChanged();
    /// Plus (true) or minus (false): one step, within the slider's range.
    void IncreaseSpeed(bool faster);
    void ResetSlider(float val);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ValueChanged(float value);

    engine::ScopedSubscription changed_;
};

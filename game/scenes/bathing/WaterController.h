#pragma once
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/world/WorldObject.h"

class Shower;

/// The temperature dial beside the tub: a tap opens its slider (hot -1, normal 0, cold 1, in
/// whole steps); the needle turns to the choice and the shower's water takes it. The slider
/// closes when something is dragged or the shop opens.
class WaterController : public WorldObject {
public:
    /// Seconds the needle takes to turn.
    static constexpr float NEEDLE_SECONDS = 0.3f;

    engine::Ref<engine::GameObject> needle;
    glm::vec3 hotRotation{0.0f};
    glm::vec3 coldRotation{0.0f};
    glm::vec3 normalRotation{0.0f};
    /// The chosen temperature's word.
    engine::Ref<engine::LocalizedText> text;
    engine::Ref<engine::Slider> slider;
    /// The panel that holds the slider and its pictures: shown and hidden with it.
    engine::Ref<engine::GameObject> controller;
    engine::Ref<Shower> shower;
    /// The words at the slider's three stops; the chosen one gives way to `text`.
    engine::Ref<engine::Text> hot;
    engine::Ref<engine::Text> cold;
    engine::Ref<engine::Text> normal;

    void OnClick() override;
    void ShowController();
    void HideController();
    bool IsControllerShown() const;
    /// From the slider's value: its whole part picks the temperature.
    void SetTemperature(float value);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void TouchDown(glm::vec3 position, WorldObject* dragged);

    engine::ScopedSubscription touchDown_;
    engine::ScopedSubscription showcaseOpened_;
    engine::ScopedSubscription valueChanged_;
};

#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

/// What a classroom's light switch changes: the room's ambient light, a picture tinted with
/// it and the lamps' glows. The room's light goes back to what it was when the scene ends,
/// so a room left in the dark leaves no other room dark.
class EnivromentSetter : public engine::Component {
public:
    static constexpr glm::vec4 GREY{0.55f, 0.55f, 0.62f, 1.0f};

    /// Tinted white with the light on, grey with it off.
    engine::Ref<engine::SpriteRenderer> graphicElement;
    glm::vec4 OnColor{1.0f};
    glm::vec4 OffColor{0.45f, 0.45f, 0.6f, 1.0f};
    /// The lamps' lights and glows, shown only with the light on.
    engine::Ref<engine::GameObject> lights;

    void OnToggleOn();
    void OnToggleOff();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply(glm::vec4 ambient, glm::vec4 tint, bool lit);

    glm::vec4 before_{1.0f};
};

/*
 * Changes the ambient light, the picture's tint and the glows together on each toggle, and puts
 * the ambient light back on destruction.
 */
#include "game/scenes/school/EnivromentSetter.h"

#include "engine/render/RenderSystem.h"

// Must be read before the first toggle, which overwrites this shared setting.
void EnivromentSetter::OnCreate() { before_ = engine::RenderSettings::AmbientLight(); }

void EnivromentSetter::OnDestroy() { engine::RenderSettings::AmbientLight(before_); }

void EnivromentSetter::OnToggleOn() { Apply(OnColor, glm::vec4(1.0f), true); }

void EnivromentSetter::OnToggleOff() { Apply(OffColor, GREY, false); }

void EnivromentSetter::Apply(glm::vec4 ambient, glm::vec4 tint, bool lit) {
    engine::RenderSettings::AmbientLight(ambient);
    if (engine::SpriteRenderer* picture = graphicElement.Get()) picture->material.color = tint;
    if (engine::GameObject* glows = lights.Get()) glows->SetActive(lit);
}

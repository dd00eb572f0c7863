/*
 * A panel counts as open only at a scale of exactly one; at any other scale ClosePanel() leaves it
 * alone.
 */
#include "game/ui/panels/ScalePanelControl.h"

void ScalePanelControl::OpenPanel() {
    if (Panel) Panel->transform.LocalScale(glm::vec3(1.0f));
}

void ScalePanelControl::ClosePanel() {
    if (IsOpen()) Panel->transform.LocalScale(glm::vec3(0.0f));
}

bool ScalePanelControl::IsOpen() const { return Panel && Panel->transform.LocalScale() == glm::vec3(1.0f); }

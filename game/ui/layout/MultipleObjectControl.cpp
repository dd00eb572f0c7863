/*
 * Enabling it again reapplies the current texture; empty references are skipped.
 */
#include "game/ui/layout/MultipleObjectControl.h"

void MultipleObjectControl::OnEnable() {
    for (const auto& renderer : objects)
        if (renderer) renderer->material.mainTexture = tex;
}

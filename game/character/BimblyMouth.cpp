/*
 * Converts the mouth bone's turn into an opening from 0 to 1 and uses it to choose and scale the
 * open or closed shape.
 */
#include "game/character/BimblyMouth.h"

#include <algorithm>
#include <cmath>

float BimblyMouth::Opening() const {
    const engine::GameObject* b = bone.Get();
    if (!b || fullOpenDegrees <= 0.0f) return 0.0f;
    float z = std::fmod(b->transform.LocalEulerAngles().z, 360.0f);
    // Folds the angle into -180..180 so that a slight turn either way stays small: 352 becomes -8,
    // half open at 16 degrees.
    if (z > 180.0f) z -= 360.0f;
    if (z < -180.0f) z += 360.0f;
    return std::clamp(std::abs(z) / fullOpenDegrees, 0.0f, 1.0f);
}

void BimblyMouth::OnLateUpdate() {
    const engine::GameObject* b = bone.Get();
    if (!b) return;
    const float opening = Opening();
    const bool showOpen = opening >= showOpenAt;
    // Undo the bone's turn on the shapes: lip-sync turns the bone, the mouth only opens.
    const float counter = -b->transform.LocalEulerAngles().z;
    if (engine::GameObject* o = open.Get()) {
        if (o->ActiveSelf() != showOpen) o->SetActive(showOpen);
        o->transform.LocalEulerAngles({0.0f, 0.0f, counter});
        // Height changes more than width: half open gives 0.875 wide, 0.6 tall.
        o->transform.LocalScale({0.75f + 0.25f * opening, 0.2f + 0.8f * opening, 1.0f});
    }
    if (engine::GameObject* c = closed.Get()) {
        if (c->ActiveSelf() == showOpen) c->SetActive(!showOpen);
        c->transform.LocalEulerAngles({0.0f, 0.0f, counter});
    }
}

#include "game/scenes/music/InstrumentKey.h"

#include <glm/common.hpp>

#include "engine/ui/Image.h"
#include "game/scenes/music/MusicalScenePlayer.h"

namespace {
/// How much a pressed key lightens toward white.
constexpr float KEY_LIGHT = 0.45f;
}  // namespace

void InstrumentKey::OnPointerDown(const engine::PointerEventData&) {
    Light(true);
    if (MusicalScenePlayer* player = MusicalScenePlayer::Instance()) player->PlayNote(noteIndex);
}

void InstrumentKey::OnPointerUp(const engine::PointerEventData&) {
    Light(false);
    if (MusicalScenePlayer* player = MusicalScenePlayer::Instance()) player->PlayNote(releaseValue);
}

void InstrumentKey::Light(bool on) {
    engine::Image* image = face.Get();
    if (!image) return;
    // The key's own colour is kept while lit, so letting go puts exactly it back.
    if (on == lit_) return;
    lit_ = on;
    if (on) {
        restColor_ = image->color;
        image->color = glm::mix(restColor_, glm::vec4(1.0f), KEY_LIGHT);
    } else {
        image->color = restColor_;
    }
}

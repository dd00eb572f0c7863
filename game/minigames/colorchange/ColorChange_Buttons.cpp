/*
 * Handles a tap on one tile: it swaps the tile's colour, plays a short punch, and reports to
 * SpawnColorObject, which then checks whether the board is finished.
 */
#include "game/minigames/colorchange/ColorChange_Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/minigames/colorchange/SpawnColorObject.h"

namespace MiniGames::Games::ColorChange {

void ColorChange_Buttons::SpawnCurrentObject(glm::vec4 colour) {
    Host().SetActive(true);
    if (engine::Image* face = colorR.Get()) face->color = colour;
}

glm::vec4 ColorChange_Buttons::Colour() const { return colorR ? colorR->color : glm::vec4(0.0f); }

void ColorChange_Buttons::OnClick() {
    SpawnColorObject* game = spawner.Get();
    if (!game || game->IsGameOver() || !Host().ActiveInHierarchy()) return;
    // The comparison is exact, so tile colours must be unchanged copies of the selected ones. A
    // tile in colour 0 turns to colour 1, and one in any other colour turns to colour 0.
    const bool target = Colour() == game->selectedColors[0];
    if (engine::Image* face = colorR.Get()) face->color = game->selectedColors[target ? 1 : 0];
    // A punch still running is ended first, so quick taps do not leave two tweens working on the
    // same scale.
    engine::Tween::KillTweensOf(HostTransform(), true);
    engine::Tween::PunchScale(HostTransform(), {0.15f, 0.15f, 0.0f}, 0.25f, 4, 0.5f);
    game->OnClick();
    if (game->CheckIfAllTilesOfSelectedColor()) game->OnTilesColored();
}

}  // namespace MiniGames::Games::ColorChange

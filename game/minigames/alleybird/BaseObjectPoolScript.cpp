/*
 * Places floors at a running spawn point that goes up by one gap after each use, both when the
 * alley is set out and when a floor is reused. The queue therefore stays sorted by height, and
 * recycling need only look at its front. Each physics step recycles first and sets the ledges
 * after, so a moved floor gets the ledge state for its new height.
 */
#include "game/minigames/alleybird/BaseObjectPoolScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/minigames/alleybird/Block.h"
#include "game/minigames/alleybird/Player.h"

namespace MiniGames::Games::AlleyBird {

void BaseObjectPoolScript::OnStart() {
    const engine::Camera* camera = engine::Camera::Main();
    const float left = camera ? camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x : -6.4f;
    const float right = camera ? camera->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x : 6.4f;
    xMin_ = left + sideMargin;
    xMax_ = right - sideMargin;
    spawnPosition_ = initialPos;
    if (!floorTemplate) return;
    for (int i = 0; i < objectsToBeIntantiatedFirstRun; ++i) {
        Block& floor = floorTemplate(Host().OwnerScene());
        floor.HostTransform().Position(spawnPosition_);
        spawnPosition_.y += spaceAmount;
        if (i < BARE_FLOORS) floor.Init();
        else floor.Init(xMin_, xMax_);
        platforms_.emplace_back(&floor);
    }
    SetLedges();
}

void BaseObjectPoolScript::OnFixedUpdate() {
    Recycle();
    SetLedges();
}

void BaseObjectPoolScript::Recycle() {
    const Player* bird = player.Get();
    if (!bird) return;
    const float birdY = bird->HostTransform().Position().y;
    while (!platforms_.empty()) {
        Block* lowest = platforms_.front().Get();
        // With the defaults and a first floor at 0, that floor moves once the bird's centre passes
        // 7, to 27.6, one gap above the twelfth floor at 25.3.
        if (!lowest || lowest->Top() + recycleOffset >= birdY) return;
        platforms_.pop_front();
        lowest->HostTransform().Position(spawnPosition_);
        spawnPosition_.y += spaceAmount;
        lowest->Init(xMin_, xMax_);
        platforms_.emplace_back(lowest);
    }
}

void BaseObjectPoolScript::SetLedges() {
    const Player* bird = player.Get();
    for (const auto& ref : platforms_)
        if (Block* floor = ref.Get()) floor->Solid(bird && !bird->IsDead() && bird->Feet() >= floor->Top() - STANDING_DEPTH);
}

}  // namespace MiniGames::Games::AlleyBird

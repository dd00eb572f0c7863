/*
 * Carries one pooled piece of food through waiting, falling, and being caught or missed.
 * SpawnScript starts a fall with Activate, OnUpdate lowers the piece, and a catch or a miss ends
 * in Deactivate, which parks it and asks SpawnScript for more. The spawned flag links the two
 * classes: a drop routine takes a piece only while it is clear, and movement and catches need it
 * set.
 */
#include "game/minigames/catchthefood/FoodScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "game/minigames/catchthefood/MissesScript.h"
#include "game/minigames/catchthefood/PlayerScript.h"
#include "game/minigames/catchthefood/SpawnScript.h"

namespace MiniGames::Games::CatchTheFood {

void FoodScript::GameStart() {
    spawned = false;
    midCheck = false;
    if (engine::AudioSource* s = _sourceCatch.Get()) s->Clip(_foodCatch);
    if (engine::AudioSource* s = _sourceDrop.Get()) s->Clip(_foodDrop);
    if (engine::AudioSource* s = _sourceMiss.Get()) s->Clip(_foodMiss);
    Park();
}

void FoodScript::Activate(float speed, glm::vec3 position, const std::string& sprite) {
    foodSpeed = speed;
    spawned = true;
    HostTransform().Position(position);
    if (engine::SpriteRenderer* r = renderer.Get()) {
        r->sprite = sprite;
        r->Enabled(true);
    }
    Play(_sourceDrop.Get(), _foodDrop);
}

// The first request goes out while this piece still counts as falling, the second once it is free
// to be taken. After the game has ended both do nothing, because SpawnFood refuses.
void FoodScript::Deactivate() {
    SpawnScript* spawner = SpawnScript::Instance();
    if (spawner) spawner->SpawnFood();
    midCheck = false;
    spawned = false;
    Park();
    if (spawner) spawner->SpawnFood();
}

void FoodScript::GameOver() {
    spawned = false;
    midCheck = false;
    Park();
}

void FoodScript::Park() {
    HostTransform().Position(PARKED);
    if (engine::SpriteRenderer* r = renderer.Get()) r->Enabled(false);
}

void FoodScript::OnUpdate() {
    if (!spawned) return;
    const glm::vec3 at = HostTransform().Position();
    const float y = at.y - foodSpeed * static_cast<float>(GetRuntime().GetTime().DeltaTime());
    HostTransform().Position({at.x, y, at.z});
    if (y < missY) {
        Play(_sourceMiss.Get(), _foodMiss);
        if (MissesScript* misses = MissesScript::Instance()) misses->UpdateMisses();
        Deactivate();
    }
    if (spawned && !midCheck && y < 0.0f) {
        // Set before the request, so one fall asks for its extra piece once, on the first frame
        // below zero.
        midCheck = true;
        if (SpawnScript* spawner = SpawnScript::Instance()) spawner->SpawnFood();
    }
}

void FoodScript::OnTriggerEnter2D(engine::Collider2D&, engine::Collider2D& other) {
    SpawnScript* spawner = SpawnScript::Instance();
    // The other collider's object must carry PlayerScript, so touching another piece of food is no
    // catch.
    if (!spawned || !spawner || spawner->IsGameOver() || !other.Host().GetComponent<PlayerScript>()) return;
    spawner->OnEatingFood();
    Deactivate();
    spawner->SpawnFood();
    Play(_sourceCatch.Get(), _foodCatch);
}

void FoodScript::Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!source || !clip) return;
    // Stopping first restarts a sound that is still playing. The source plays the clip GameStart
    // gave it; the clip passed here is only checked and named in the trace.
    source->Stop();
    source->Play();
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", "CatchTheFood"}});
}

}  // namespace MiniGames::Games::CatchTheFood

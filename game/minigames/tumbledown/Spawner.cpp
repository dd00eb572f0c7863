/*
 * Keeps a column of ledges going downwards with a fixed pool. OnStart fills the pool and places
 * the first ledges; after that Player::Land calls ReuseUnusedObjects to switch off what lies far
 * above the ball, and then Spawn, which places those ledges again at the bottom. Between calls
 * lastPosY carries the height of the next ledge, and an inactive object is what counts as free.
 */
#include "game/minigames/tumbledown/Spawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/minigames/tumbledown/ParentBlock.h"

namespace MiniGames::Games::TumbleDown {

namespace {
constexpr float COIN_LIFT = 0.5f;
constexpr float PAST_THE_VIEW = 2.0f;
}  // namespace

void Spawner::OnStart() {
    if (const engine::Camera* view = engine::Camera::Main()) {
        // Ledges are centred in the middle 40% of the view's width: from -2.56 to 2.56 when it is
        // 12.8 wide around 0.
        leftConstraint = view->ViewportToWorldPoint({0.3f, 0.0f, 0.0f}).x;
        rightConstraint = view->ViewportToWorldPoint({0.7f, 0.0f, 0.0f}).x;
    }
    if (!blockTemplate || !coinTemplate) {
        engine::Log::Warning("tumbledown", "no ledge or coin to build the column with; the ball falls through nothing");
        return;
    }
    objectPool.resize(POOL_SIZE);
    for (int i = 0; i < POOL_SIZE; ++i) {
        // The coin joins the pool before its ledge is placed, so Place can find a free one.
        engine::GameObject& coin = coinTemplate(Host().OwnerScene());
        coin.SetActive(false);
        coinPool.emplace_back(&coin);
        ParentBlock* block = blockTemplate(Host().OwnerScene()).GetComponent<ParentBlock>();
        if (!block) continue;
        Place(*block);
        objectPool[static_cast<std::size_t>(i)] = block;
    }
}

void Spawner::Place(ParentBlock& block) {
    block.Host().SetActive(true);
    block.HostTransform().Position({GetRuntime().GetRandom().Range(leftConstraint, rightConstraint), lastPosY, 0.0f});
    lastPosY -= BLOCK_GAP;
    SpawnTheBoulderAndCoin(block);
}

void Spawner::SpawnTheBoulderAndCoin(ParentBlock& block) {
    engine::Random& random = GetRuntime().GetRandom();
    const int chosen = random.Range(0, 2);
    for (int group = 0; group < 2; ++group)
        if (engine::GameObject* rock = block.Obstacle(group)) rock->SetActive(group == chosen);
    const engine::GameObject* rock = block.Obstacle(chosen);
    // When every coin is in use or the rock is missing, the ledge simply gets no coin.
    const auto free = std::ranges::find_if(coinPool, [](const engine::Ref<engine::GameObject>& c) { return c && !c->ActiveSelf(); });
    if (rock && free != coinPool.end()) {
        engine::GameObject& coin = **free;
        coin.SetActive(true);
        // Parented first and then positioned in world space, so the coin stands beside the rock
        // and rides along with a sliding ledge: a rock at x 0.4 with side -1 and distance 1 gives
        // -0.6.
        coin.transform.SetParent(&block.HostTransform(), false);
        const float side = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float distance = static_cast<float>(random.Range(1, 3));
        const glm::vec3 at = rock->transform.Position();
        coin.transform.Position({at.x + side * distance, block.HostTransform().Position().y + COIN_LIFT, 0.0f});
    }
    block.allowedMoving = random.Value() < SLIDING_SHARE;
}

void Spawner::Spawn() {
    for (const engine::Ref<ParentBlock>& ref : objectPool)
        if (ParentBlock* block = ref.Get(); block && !block->Host().ActiveSelf()) Place(*block);
}

float Spawner::ReuseHeight() const {
    const engine::Camera* view = engine::Camera::Main();
    if (!view) return REUSE_ABOVE;
    // A taller view raises the limit: an orthographicSize of 10 asks for 12, used when that
    // exceeds REUSE_ABOVE.
    return std::max(REUSE_ABOVE, view->orthographicSize + PAST_THE_VIEW);
}

bool Spawner::FarAbove(const engine::GameObject& object) const {
    const engine::GameObject* ball = playerPos.Get();
    return ball && object.transform.Position().y > ball->transform.Position().y + ReuseHeight();
}

void Spawner::ReuseUnusedObjects(const std::vector<engine::Ref<ParentBlock>>& pool) {
    for (const engine::Ref<ParentBlock>& ref : pool)
        if (ParentBlock* block = ref.Get(); block && block->Host().ActiveSelf() && FarAbove(block->Host())) block->Host().SetActive(false);
}

// A coin is placed COIN_LIFT above its ledge, so it passes the limit no later than the ledge does.
void Spawner::ReuseUnusedObjects(const std::vector<engine::Ref<engine::GameObject>>& pool) {
    for (const engine::Ref<engine::GameObject>& ref : pool)
        if (engine::GameObject* coin = ref.Get(); coin && coin->ActiveSelf() && FarAbove(*coin)) coin->SetActive(false);
}

}  // namespace MiniGames::Games::TumbleDown

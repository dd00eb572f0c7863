/*
 * Owns the running top-level tweens and advances them by the game's delta time once per Tweens
 * phase. Tweens made during a pass wait in a second list and join the first when the pass ends.
 * Ended tweens and those taken over by a sequence are dropped after the pass, so killing only
 * marks a tween. Kills and queries walk both lists, since callbacks can make them in the middle of
 * a pass.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace engine {

void TweenSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Tweens) Update(runtime_.GetTime().DeltaTime());
}

// Without the second list, the loop in Update would reach a new tween in the same pass and advance
// it by time from before it was made.
void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenSystem::Update(double dt) {
    stepping_ = true;
    // Index loop: callbacks may kill or nest tweens while we go, and new ones wait in added_.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore& t = *tweens_[i];
        if (!t.nested && t.IsActive()) t.Advance(dt);
    }
    stepping_ = false;
    // Erasing waits until the loop is done so that its indices stay valid. A nested tween lives on
    // through its sequence.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->nested || !t->IsActive(); });
    if (!added_.empty()) {
        for (auto& t : added_) tweens_.push_back(std::move(t));
        added_.clear();
    }
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    const std::uint64_t id = target.InstanceId();
    int killed = 0;
    for (auto* list : {&tweens_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The copied pointer keeps the tween alive, and the index stays usable if a callback
            // makes the list grow.
            const std::shared_ptr<TweenCore> t = (*list)[i];  // a completion callback may add tweens
            if (!t->nested) killed += t->KillWithTarget(id, complete);
        }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    for (auto* list : {&tweens_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::shared_ptr<TweenCore> t = (*list)[i];
            if (!t->nested && t->IsActive()) {
                t->Kill(complete);
                ++killed;
            }
        }
    return killed;
}

// Compares the target of each top-level tween itself and does not look at the children of a
// sequence.
bool TweenSystem::IsTweening(const Object& target) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->nested && t->IsActive() && t->HasTarget() && t->TargetId() == target.InstanceId()) return true;
    return false;
}

// Paused tweens and those still in their delay are counted too.
std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->nested && t->IsActive()) ++n;
    return n;
}

TweenSystem* TweenSystem::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    TweenSystem* system = runtime ? runtime->FindSystem<TweenSystem>() : nullptr;
    if (!system) Log::Warning("tween", "no tween system is installed; the tween does not run");
    return system;
}

// A second call keeps the installed system and the tweens it is running.
void InstallTweens(Runtime& runtime) {
    if (!runtime.FindSystem<TweenSystem>()) runtime.AddSystem(std::make_unique<TweenSystem>(runtime));
}

}  // namespace engine

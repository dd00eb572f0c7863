/*
 * Forwards timeline calls to a SequenceCore that the handle refers to only weakly. On an empty or
 * expired handle the calls do nothing and still return the handle, so chains keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence Sequence::Create() {
    TweenSystem* system = TweenSystem::Find();
    if (!system) return Sequence();
    auto core = std::make_shared<SequenceCore>();
    // The handle must be made before the move below, which leaves core empty.
    Sequence handle{std::weak_ptr<TweenCore>(core)};
    system->Add(std::move(core));
    return handle;
}

std::shared_ptr<SequenceCore> Sequence::SequenceCoreOf() const {
    // The unchecked cast holds because the private constructor is only given a SequenceCore, in
    // Create. An empty handle locks to null and stays null through the cast.
    return std::static_pointer_cast<SequenceCore>(core_.lock());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = SequenceCoreOf()) s->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = SequenceCoreOf()) s->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto s = SequenceCoreOf()) s->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = SequenceCoreOf()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = SequenceCoreOf()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = SequenceCoreOf()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto s = SequenceCoreOf()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine

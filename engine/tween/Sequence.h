#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

/// A timeline of tweens: `Sequence s = Sequence::Create(); s.Append(a).Join(b).AppendInterval(0.2f).AppendCallback(cb);`
/// Add tweens right after making them (before they run); the sequence then plays them, and its own
/// loops, delay and callbacks apply to the whole. Its ease (Linear by default) warps the timeline.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    /// At `at` seconds from the start of the sequence.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetTarget(const Object& target) { Tween::SetTarget(target); return *this; }
    Sequence& OnComplete(std::function<void()> callback) { Tween::OnComplete(std::move(callback)); return *this; }
    Sequence& OnStepComplete(std::function<void()> callback) { Tween::OnStepComplete(std::move(callback)); return *this; }

private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}
    std::shared_ptr<SequenceCore> SequenceCoreOf() const;
};

}  // namespace engine

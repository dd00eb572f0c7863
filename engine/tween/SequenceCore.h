#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

/// A timeline of tweens and callbacks placed at given times; its duration is where the last one ends.
/// The sequence owns its children; a child whose target is destroyed simply stops rendering.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    /// At the end of the timeline.
    void Append(std::shared_ptr<TweenCore> tween);
    /// At the start of the last appended or joined tween, so both play together.
    void Join(std::shared_ptr<TweenCore> tween);
    /// At `at` seconds from the start of the sequence.
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    /// Moves everything already placed later by `seconds`.
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

    int KillWithTarget(std::uint64_t targetId, bool complete) override;
    void Rewind() override;

protected:
    void Render(double pos, int loop) override;
    void BeginLoop(int loop) override;

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    bool Accept(const std::shared_ptr<TweenCore>& tween);
    void Place(double start, std::shared_ptr<TweenCore> tween);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    double lastP_ = -1.0;  // where the timeline was last placed; below 0 before the first render
};

}  // namespace engine

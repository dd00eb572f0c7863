/*
 * Plays child tweens and callbacks from a list sorted by start time. The adding methods fill the
 * list and stretch duration until the sequence starts; Render then maps its position to a timeline
 * point and moves the children there. lastP_ remembers the previous point, which decides the
 * direction and which callbacks were crossed.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween.get() == this) return false;
    BIMBLY_ASSERT(!tween->nested && !tween->Started(), "a tween that runs or sits in a sequence was added to a sequence");
    if (tween->nested || tween->Started() || !tween->IsActive()) {
        Log::Warning("tween", "a tween that already runs or sits in a sequence cannot be added to another");
        return false;
    }
    if (Started()) {
        Log::Warning("tween", "a sequence that has started cannot take more tweens");
        return false;
    }
    // An infinite total would make duration infinite in Place.
    if (std::isinf(tween->Total())) {
        Log::Warning("tween", "an endless tween in a sequence plays one loop");
        tween->loops = 1;
    }
    return true;
}

// Append passes duration as the start and Join passes lastStart_. After appending two tweens of 1
// second, the second starts at 1 and a joined one starts at 1 too.
void SequenceCore::Place(double start, std::shared_ptr<TweenCore> tween) {
    tween->nested = true;
    lastStart_ = start;
    duration = std::max(duration, static_cast<float>(start + tween->Total()));
    entries_.push_back({start, std::move(tween), {}});
    // Keep the timeline sorted by start so forward renders run children in time order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (Accept(tween)) Place(duration, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (Accept(tween)) Place(lastStart_, std::move(tween));
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (Accept(tween)) Place(std::max(0.0f, at), std::move(tween));
}

void SequenceCore::AppendInterval(float seconds) {
    if (!Started()) duration += std::max(0.0f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    if (Started() || seconds <= 0.0f) return;
    for (Entry& e : entries_) e.start += seconds;
    lastStart_ += seconds;
    duration += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

// Leaves lastStart_ alone, so a Join after a callback still lines up with the last placed tween.
void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (Started() || !callback) return;
    at = std::max(0.0f, at);
    duration = std::max(duration, at);
    entries_.push_back({at, nullptr, std::move(callback)});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

void SequenceCore::Render(double pos, int loop) {
    double p = pos;
    // Odd yoyo loops run mirrored: with a duration of 2, pos 0.5 becomes 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) p = duration - pos;
    if (ease != Ease::Linear && duration > 0.0f) p = EaseValue(ease, static_cast<float>(p / duration)) * duration;

    const double before = lastP_;
    lastP_ = p;
    if (p >= before) {
        // Killed is checked on each pass because a callback may kill the sequence.
        for (std::size_t i = 0; i < entries_.size() && !Killed(); ++i) {
            const Entry& e = entries_[i];
            if (e.start > p) break;
            if (!e.tween) {
                // Fires only when this step crossed the start. The -1 set on rewind lets a
                // callback at 0 fire, since 0 > -1.
                if (e.start > before) Invoke(e.callback);
                continue;
            }
            // A long frame still finishes a short child: with start 1, total 0.5 and p at 2, local
            // is 0.5.
            const double local = std::min(p - e.start, e.tween->Total());
            if (e.tween->Started() && e.tween->Time() == local) continue;  // resting where it is
            e.tween->GotoTime(local);
        }
    } else {
        // Backwards (the return leg of a yoyo): later children first, so earlier ones win on a shared target.
        // Children that stay put (wholly behind p) are not rendered again, or they would undo later ones.
        for (std::size_t i = entries_.size(); i-- > 0;) {
            const Entry& e = entries_[i];
            if (!e.tween || !e.tween->Started()) continue;
            const double local = std::clamp(p - e.start, 0.0, e.tween->Total());
            if (e.tween->Time() != local) e.tween->GotoTime(local);
        }
    }
}

void SequenceCore::BeginLoop(int /*loop*/) {
    if (loopType != LoopType::Restart) return;
    for (Entry& e : entries_)
        if (e.tween) e.tween->Rewind();
    // Without this the new loop's first render would look like a backwards move and skip its
    // callbacks.
    lastP_ = -1.0;
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    for (Entry& e : entries_)
        if (e.tween) e.tween->Rewind();
    lastP_ = -1.0;
}

// Returns the kills of the sequence itself plus those of its children, nested sequences included.
int SequenceCore::KillWithTarget(std::uint64_t targetId, bool complete) {
    int killed = TweenCore::KillWithTarget(targetId, complete);
    for (Entry& e : entries_)
        if (e.tween) killed += e.tween->KillWithTarget(targetId, complete);
    return killed;
}

}  // namespace engine

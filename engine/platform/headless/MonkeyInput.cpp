/*
 * Plays the game at random by planning one gesture at a time as events stamped with future frames,
 * then releasing those that are due. Each call counts a frame, notes the active scene, reacts to a
 * pause from elsewhere, plans something new if nothing is pending, and delivers. Scene jumps go
 * straight to the game and plan no events. All random choices draw from one seeded engine, so
 * adding, removing or reordering a draw changes everything that follows for a given seed.
 */
#include "engine/platform/headless/MonkeyInput.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

namespace engine {

namespace {
using Kind = PlatformEvent::Kind;

enum class Gesture { WidgetTap, WorldTap, AnyTap, Drag, Back, RepeatedTap, LongPress, Pause };

struct Weighted {
    Gesture gesture;
    int weight;
};

// Mostly taps on what is there to tap, as a child plays; the rest keeps the odd paths busy.
constexpr std::array GESTURES{
    Weighted{Gesture::WidgetTap, 36}, Weighted{Gesture::WorldTap, 24}, Weighted{Gesture::AnyTap, 10},
    Weighted{Gesture::Drag, 12},      Weighted{Gesture::Back, 6},      Weighted{Gesture::RepeatedTap, 5},
    Weighted{Gesture::LongPress, 4},  Weighted{Gesture::Pause, 3},
};

PlatformEvent Pointer(Kind kind, glm::vec2 at) { return PlatformEvent{.kind = kind, .position = at}; }
}  // namespace

MonkeyInput::MonkeyInput(std::uint64_t seed, GameQueries game)
    : game_(std::move(game)), random_(seed), nextJumpFrame_(FIRST_JUMP_FRAME) {}

void MonkeyInput::Deliver(glm::ivec2 screen, std::vector<PlatformEvent>& out) {
    // Counted first, so the first call is frame 1, the frame at which a gesture is first allowed.
    ++frame_;
    if (game_.activeScene)
        if (std::string scene = game_.activeScene(); !scene.empty()) scenesReached_.insert(std::move(scene));
    NoticeOutsidePause(out);
    // Planning only into an empty queue keeps gestures from overlapping and the queue in frame
    // order.
    if (!paused_ && planned_.empty()) {
        // A due jump goes before gestures, and while the game refuses it no new gesture is
        // planned.
        if (frame_ >= nextJumpFrame_ && !game_.scenes.empty() && game_.loadScene) JumpToScene();
        else if (frame_ >= nextGestureFrame_) PlanNext(screen);
    }
    // Only the front is tested, which works because plans are added in frame order. Events planned
    // for this frame go out in this same call.
    while (!planned_.empty() && planned_.front().frame <= frame_) {
        const PlatformEvent& e = planned_.front().event;
        if (e.kind == Kind::Paused) paused_ = true;
        if (e.kind == Kind::Resumed) paused_ = false;
        if (e.kind == Kind::PointerDown) pointerDown_ = true;
        if (e.kind == Kind::PointerUp) pointerDown_ = false;
        if (e.kind == Kind::PointerDown || e.kind == Kind::PointerMove) lastPointer_ = e.position;
        out.push_back(e);
        ++events_;
        planned_.pop_front();
    }
}

// Runs before the monkey adds its own events, so its own pause is not mistaken for one from
// outside.
void MonkeyInput::NoticeOutsidePause(const std::vector<PlatformEvent>& out) {
    const bool pausedOutside = std::ranges::any_of(out, [](const PlatformEvent& e) { return e.kind == Kind::Paused; });
    if (!pausedOutside) return;
    // The game went to the background on its own (its quit): the finger lifts, the rest of
    // the gesture is dropped, and the game is brought back.
    planned_.clear();
    // Set by hand because this pause is not in the plan, where the delivery loop would have seen
    // it.
    paused_ = true;
    if (pointerDown_) Plan(0, Pointer(Kind::PointerUp, lastPointer_));
    // Also replaces any resume of the monkey's own that the clear dropped, so play cannot stay
    // paused.
    Plan(static_cast<std::uint64_t>(Between(10, 90)), PlatformEvent{.kind = Kind::Resumed});
    ++actions_;
}

void MonkeyInput::PlanNext(glm::ivec2 screen) {
    int total = 0;
    for (const Weighted& w : GESTURES) total += w.weight;
    // The weights add up to 100. A pick of 65 loses 36, then 24, leaving 5, which is below the 10
    // of AnyTap.
    int pick = Between(0, total - 1);
    Gesture gesture = GESTURES.front().gesture;
    for (const Weighted& w : GESTURES) {
        if (pick < w.weight) {
            gesture = w.gesture;
            break;
        }
        pick -= w.weight;
    }
    // Kept as lambdas so the game is asked, and random numbers are drawn, only for the gesture
    // picked.
    const auto widgets = [&] { return PointIn(game_.widgets ? game_.widgets() : std::vector<Area>{}, screen); };
    const auto world = [&] { return PointIn(game_.worldObjects ? game_.worldObjects() : std::vector<Area>{}, screen); };
    switch (gesture) {
        case Gesture::WidgetTap: PlanTap(widgets(), 1); break;
        case Gesture::WorldTap: PlanTap(world(), 1); break;
        case Gesture::AnyTap: PlanTap(Anywhere(screen), 1); break;
        case Gesture::Drag: {
            const glm::vec2 from = Chance(0.5) ? world() : Anywhere(screen);
            PlanDrag(from, Anywhere(screen));
            break;
        }
        case Gesture::Back: PlanKey(Key::Back); break;
        case Gesture::RepeatedTap: {
            const glm::vec2 at = Chance(0.5) ? widgets() : world();
            PlanTap(at, Between(2, 4));
            break;
        }
        case Gesture::LongPress: {
            const glm::vec2 at = Chance(0.5) ? widgets() : world();
            Plan(0, Pointer(Kind::PointerDown, at));
            Plan(static_cast<std::uint64_t>(Between(40, 150)), Pointer(Kind::PointerUp, at));
            break;
        }
        case Gesture::Pause: PlanPause(); break;
    }
    ++actions_;
    // Every gesture must plan at least one event, with its latest last, or back() would be invalid
    // or give too early a frame.
    nextGestureFrame_ = planned_.back().frame + static_cast<std::uint64_t>(Between(0, 12));
}

void MonkeyInput::PlanTap(glm::vec2 at, int repeats) {
    // Two taps with draws of 3, 2 and 4 go down at 0 and 5 and up at 3 and 9. A hold of 0 puts
    // press and release in one frame, still in that order.
    std::uint64_t offset = 0;
    for (int i = 0; i < repeats; ++i) {
        Plan(offset, Pointer(Kind::PointerDown, at));
        offset += static_cast<std::uint64_t>(Between(0, 8));
        Plan(offset, Pointer(Kind::PointerUp, at));
        offset += static_cast<std::uint64_t>(Between(1, 4));
    }
}

void MonkeyInput::PlanDrag(glm::vec2 from, glm::vec2 to) {
    const int steps = Between(4, 40);
    Plan(0, Pointer(Kind::PointerDown, from));
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        Plan(static_cast<std::uint64_t>(i), Pointer(Kind::PointerMove, from + (to - from) * k));
    }
    // Falls in the same frame as the last move, which has already reached the end point, and is
    // queued after it.
    Plan(static_cast<std::uint64_t>(steps), Pointer(Kind::PointerUp, to));
}

void MonkeyInput::PlanKey(Key key) {
    Plan(0, PlatformEvent{.kind = Kind::KeyDown, .key = key});
    Plan(static_cast<std::uint64_t>(Between(1, 6)), PlatformEvent{.kind = Kind::KeyUp, .key = key});
}

void MonkeyInput::PlanPause() {
    Plan(0, PlatformEvent{.kind = Kind::Paused});
    Plan(static_cast<std::uint64_t>(Between(1, 120)), PlatformEvent{.kind = Kind::Resumed});
}

void MonkeyInput::JumpToScene() {
    if (deck_.empty()) {
        // Through a shuffled deck, so every scene comes up once in each round of jumps.
        deck_ = game_.scenes;
        // Shuffled with the seeded engine, so the order of scenes repeats with the seed.
        std::shuffle(deck_.begin(), deck_.end(), random_);
    }
    // A game busy loading refuses; the same scene is asked for again next frame.
    if (!game_.loadScene(deck_.back())) return;
    // Removed only once the game has accepted it, so a refusal does not cost the scene its turn.
    deck_.pop_back();
    ++actions_;
    nextJumpFrame_ = frame_ + static_cast<std::uint64_t>(Between(240, 720));
}

glm::vec2 MonkeyInput::PointIn(const std::vector<Area>& areas, glm::ivec2 screen) {
    if (areas.empty()) return Anywhere(screen);
    const Area& area = areas[static_cast<std::size_t>(Between(0, static_cast<int>(areas.size()) - 1))];
    // Cuts the area to the visible screen. On a width of 1280, x from -50 to 100 becomes 0 to 100,
    // while 1300 to 1400 gives a low of 1300 above a high of 1279 and falls back to anywhere.
    const glm::vec2 lo = glm::max(area.min, glm::vec2(0.0f));
    const glm::vec2 hi = glm::min(area.max, glm::vec2(screen) - 1.0f);
    if (lo.x > hi.x || lo.y > hi.y) return Anywhere(screen);
    std::uniform_real_distribution<float> x(lo.x, hi.x), y(lo.y, hi.y);
    // Braces evaluate left to right, so x is drawn before y and the stream stays repeatable.
    return {x(random_), y(random_)};
}

// Needs a screen of at least one pixel each way, since a distribution's lower bound may not exceed
// its upper.
glm::vec2 MonkeyInput::Anywhere(glm::ivec2 screen) {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(screen.x - 1)), y(0.0f, static_cast<float>(screen.y - 1));
    return {x(random_), y(random_)};
}

int MonkeyInput::Between(int min, int max) { return std::uniform_int_distribution<int>(min, max)(random_); }

bool MonkeyInput::Chance(double p) { return std::bernoulli_distribution(p)(random_); }

// Appends without sorting, so callers must plan in rising frame order; 0 means the current frame.
void MonkeyInput::Plan(std::uint64_t afterFrames, PlatformEvent event) { planned_.push_back({frame_ + afterFrames, event}); }

}  // namespace engine

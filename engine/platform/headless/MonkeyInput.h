#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/PlatformEvent.h"

namespace engine {

/// Seeded random play for headless runs, like a small child let loose on the game: taps,
/// long presses, quick double taps and drags (mostly on the buttons and the world objects
/// the game points at), back keys, pauses with their resumes, and every few seconds a jump
/// to another scene. The same seed against the same game gives the same stream.
///
/// The game sending itself to the background (its quit in a headless run) does not end the
/// play: a pause the monkey did not make is answered with a resume a little later, so a run
/// always lasts its --frames.
class MonkeyInput {
public:
    /// A screen rectangle, pixels with y up.
    struct Area {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };

    /// What the monkey asks the game for, each time it picks a gesture.
    struct GameQueries {
        /// Interface widgets that take a touch now.
        std::function<std::vector<Area>()> widgets{};
        /// Touchable world objects (the boy's parts among them).
        std::function<std::vector<Area>()> worldObjects{};
        /// Name of the scene shown now (empty before the first), to tell which scenes the run reached.
        std::function<std::string()> activeScene{};
        /// Scenes it may jump to, and how to ask the game to load one (false: the game is busy
        /// loading and refused).
        std::vector<std::string> scenes{};
        std::function<bool(const std::string&)> loadScene{};
    };

    MonkeyInput(std::uint64_t seed, GameQueries game);

    /// Appends this frame's input (call once a frame). `out` already holds the frame's other
    /// events; a pause among them is answered with a resume.
    void Deliver(glm::ivec2 screen, std::vector<PlatformEvent>& out);

    /// Gestures, key presses, pauses and scene jumps made so far.
    std::uint64_t Actions() const { return actions_; }
    /// Platform events delivered so far.
    std::uint64_t Events() const { return events_; }
    /// Every scene seen active at the start of a frame, by name.
    const std::set<std::string>& ScenesReached() const { return scenesReached_; }

    /// No jump before this frame: the boot loads the first scenes on its own.
    static constexpr std::uint64_t FIRST_JUMP_FRAME = 600;

private:
    struct Planned {
        std::uint64_t frame;
        PlatformEvent event;
    };

    void NoticeOutsidePause(const std::vector<PlatformEvent>& out);
    void PlanNext(glm::ivec2 screen);
    void PlanTap(glm::vec2 at, int repeats);
    void PlanDrag(glm::vec2 from, glm::vec2 to);
    void PlanKey(Key key);
    void PlanPause();
    void JumpToScene();
    glm::vec2 PointIn(const std::vector<Area>& areas, glm::ivec2 screen);
    glm::vec2 Anywhere(glm::ivec2 screen);
    int Between(int min, int max);
    bool Chance(double p);
    void Plan(std::uint64_t afterFrames, PlatformEvent event);

    GameQueries game_;
    std::mt19937_64 random_;
    std::deque<Planned> planned_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextGestureFrame_ = 1;
    std::uint64_t nextJumpFrame_;
    std::vector<std::string> deck_;
    bool paused_ = false;
    bool pointerDown_ = false;
    glm::vec2 lastPointer_{0.0f};
    std::uint64_t actions_ = 0;
    std::uint64_t events_ = 0;
    std::set<std::string> scenesReached_;
};

}  // namespace engine

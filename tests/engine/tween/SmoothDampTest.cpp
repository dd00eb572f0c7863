/*
 * Holds engine::SmoothDamp to the exact spring curve at several frame rates, to never passing its
 * target, and to treating the coordinates of a vector alike. The caller owns the velocity: each
 * call reads and updates it, so a motion is a loop that carries one position and one velocity from
 * frame to frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/SmoothDamp.h"

namespace {

constexpr float SMOOTH_TIME = 0.5f;

/// Where a thing starting at 1 with the target at 0 is after `seconds` of frames of `dt`.
float After(double seconds, float dt, float from = 1.0f, float startVelocity = 0.0f) {
    float at = from;
    float velocity = startVelocity;
    // Rounded, as the division can land just under a whole number. 0.25 s at 30 fps is 7.5 frames,
    // so that run is half a frame off, which the tolerance must cover too.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) at = engine::SmoothDamp(at, 0.0f, velocity, SMOOTH_TIME, dt);
    return at;
}

/// The exact critically damped spring from rest: (1 + w t) e^(-w t), w = 2 / smoothTime.
float Spring(double seconds) {
    // After 0.5 s wt is 2, and (1 + 2) e^-2 leaves about 0.41 of the way.
    const double wt = 2.0 / SMOOTH_TIME * seconds;
    return static_cast<float>((1.0 + wt) * std::exp(-wt));
}

}  // namespace

TEST(SmoothDamp, FollowsTheCriticallyDampedSpringAtEveryFrameRate) {
    struct Row {
        const char* name;
        float dt;
    };
    for (const Row row : {Row{"30 fps", 1.0f / 30.0f}, Row{"60 fps", 1.0f / 60.0f}, Row{"144 fps", 1.0f / 144.0f}}) {
        for (const double seconds : {0.25, 0.5, 1.0, 2.0}) {
            SCOPED_TRACE(std::string(row.name) + " after " + std::to_string(seconds) + " s");
            EXPECT_NEAR(After(seconds, row.dt), Spring(seconds), 0.03f) << "within 3 % of the way";
        }
    }
    // Four smoothing times are 2 s, so wt is 8 and the exact spring has 9 e^-8, about 0.003, left.
    EXPECT_LT(After(4.0 * SMOOTH_TIME, 1.0f / 60.0f), 0.01f) << "under 1 % left after four smoothing times";
}

TEST(SmoothDamp, NeverPassesTheTargetNotEvenOnALongFrameOrWhenComingFast) {
    for (const float dt : {1.0f / 60.0f, 0.25f, 2.0f}) {
        SCOPED_TRACE(dt);
        float at = 1.0f;
        float velocity = -20.0f;  // already rushing towards the target
        // Even at 1/60 s a frame, 400 frames last 6.7 s, long enough to come to rest.
        for (int i = 0; i < 400; ++i) {
            const float next = engine::SmoothDamp(at, 0.0f, velocity, SMOOTH_TIME, dt);
            ASSERT_GE(next, 0.0f) << "frame " << i;
            ASSERT_LE(next, at) << "it only ever moves towards the target";
            at = next;
        }
        EXPECT_NEAR(at, 0.0f, 1e-4f);
    }
}

TEST(SmoothDamp, KeepsEachCoordinateApartAndStandsStillOnAnEmptyFrame) {
    glm::vec3 velocity{0.0f};
    const glm::vec3 from{2.0f, -1.0f, 5.0f};
    const glm::vec3 target{2.0f, 3.0f, -5.0f};
    // With dt at 0, a velocity worked out by dividing by dt would turn into NaN and spoil every
    // later frame.
    EXPECT_EQ(engine::SmoothDamp(from, target, velocity, SMOOTH_TIME, 0.0f), from);
    EXPECT_EQ(velocity, glm::vec3(0.0f));
    const glm::vec3 next = engine::SmoothDamp(from, target, velocity, SMOOTH_TIME, 1.0f / 60.0f);
    EXPECT_EQ(next.x, 2.0f) << "already there: it stays";
    EXPECT_GT(next.y, from.y);
    EXPECT_LT(next.z, from.z);
    // y has 4 to go and z has 10, so the steps are divided by those distances before they are
    // compared.
    EXPECT_NEAR((next.y - from.y) / 4.0f, (from.z - next.z) / 10.0f, 1e-5f) << "the same share of each distance";
}

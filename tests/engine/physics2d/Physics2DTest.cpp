/*
 * Runs the 2D physics in a small runtime and checks what game code gets to see: contact calls,
 * positions written back, velocities and gravity. World2D builds objects that carry a body, a box
 * and a TouchLog; a test moves them or changes a component, calls Step to run frames, then
 * compares the logged strings. The contact calls arrive during those frames, so a log is read
 * after a Step. Physics2DFixture makes such a world the test's own base, while tests that loop
 * over cases build a fresh World2D for each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SceneGravity2D.h"

using engine::BodyType2D;
using engine::Collider2D;

namespace {

/// Writes down every touch its object's shapes report, as "enter Other" and the like.
struct TouchLog : engine::Component, engine::ContactListener2D {
    std::vector<std::string> seen;
    // Optional hook for both kinds of enter; exits do not call it. The line is logged before the
    // hook runs, because the hook may destroy this very object.
    std::function<void(Collider2D& other)> onEnter;
    void OnTriggerEnter2D(Collider2D&, Collider2D& other) override {
        seen.push_back("trigger enter " + other.Host().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D&, Collider2D& other) override { seen.push_back("trigger exit " + other.Host().Name()); }
    void OnCollisionEnter2D(Collider2D&, Collider2D& other) override {
        seen.push_back("collision enter " + other.Host().Name());
        if (onEnter) onEnter(other);
    }
    void OnCollisionExit2D(Collider2D&, Collider2D& other) override { seen.push_back("collision exit " + other.Host().Name()); }
};

// The defaults give a solid, weightless dynamic box at the origin with no tag, so a test names
// only what differs.
struct BodyDesc {
    BodyType2D type = BodyType2D::Dynamic;
    float gravityScale = 0.0f;
    bool sensor = false;
    glm::vec2 at{0.0f};
    // Empty means no filter. With {"Shower"} the shape touches only others that carry that tag.
    std::vector<std::string> touchTags{};
    std::string tag{};
};

// A runtime with the 2D physics only; each frame is one fixed step unless sized otherwise.
struct World2D {
    engine::Runtime runtime;
    World2D() { engine::InstallPhysics2D(runtime); }

    engine::GameObject& Body(const std::string& name, const BodyDesc& desc) {
        engine::GameObject& object = runtime.GetScenes().ActiveScene().CreateObject(name);
        object.Tag(desc.tag);
        object.transform.Position({desc.at, 0.0f});
        object.AddComponent<engine::Rigidbody2D>([&](engine::Rigidbody2D& b) {
            b.type = desc.type;
            b.gravityScale = desc.gravityScale;
        });
        object.AddComponent<engine::BoxCollider2D>([&](engine::BoxCollider2D& c) {
            c.isTrigger = desc.sensor;
            c.touchTags = desc.touchTags;
        });
        object.AddComponent<TouchLog>();
        return object;
    }
    // The object must have a TouchLog, which Body adds. The reference is good only while that
    // component lives, so do not read it for a destroyed object.
    static std::vector<std::string>& Seen(engine::GameObject& object) { return object.GetComponent<TouchLog>()->seen; }
    // With the default dt of 0.02 s, Step(50) is one second of physics.
    void Step(int frames = 1, double dt = 0.02) {
        for (int i = 0; i < frames; ++i) runtime.Frame(dt);
    }
};

}  // namespace

TEST(Physics2D, ACodeMovedSensorEntersAndLeavesEveryKindOfBody) {
    struct Row {
        const char* name;
        BodyDesc sensor, other;
        bool touches;
    };
    const Row rows[] = {
        {"dynamic sensor and static box", {.sensor = true}, {.type = BodyType2D::Static}, true},
        {"dynamic sensor and kinematic box", {.sensor = true}, {.type = BodyType2D::Kinematic}, true},
        {"dynamic sensor and dynamic box", {.sensor = true}, {}, true},
        {"dynamic sensor and static sensor", {.sensor = true}, {.type = BodyType2D::Static, .sensor = true}, true},
        // Two non-dynamic bodies never touch: why objects moved by code are dynamic.
        {"kinematic sensor and static box", {.type = BodyType2D::Kinematic, .sensor = true}, {.type = BodyType2D::Static}, false},
        {"a sensor that takes only showers", {.sensor = true, .touchTags = {"Shower"}}, {.type = BodyType2D::Static}, false},
        {"a sensor that takes the shower's tag", {.sensor = true, .touchTags = {"Shower"}},
         {.type = BodyType2D::Static, .tag = "Shower"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World2D w;
        // The sensor starts 5 units away: its 1 x 1 box begins at x 4.5 and the other ends at 0.5,
        // so the first step must report nothing.
        BodyDesc far = row.sensor;
        far.at = {5.0f, 0.0f};
        engine::GameObject& sensor = w.Body("Sensor", far);
        engine::GameObject& other = w.Body("Other", row.other);
        w.Step();
        EXPECT_TRUE(w.Seen(sensor).empty());

        // Now the sensor spans x -0.2 to 0.8 and overlaps the other's -0.5 to 0.5. It is moved
        // through the transform, with no velocity, so the physics has to take the new place from
        // the object.
        sensor.transform.Position({0.3f, 0.0f, 0.0f});
        w.Step();
        const std::vector<std::string> entered = row.touches ? std::vector<std::string>{"trigger enter Other"} : std::vector<std::string>{};
        EXPECT_EQ(w.Seen(sensor), entered);
        // Both sides hear of a touch, so the other's log must be as long as the sensor's: one line
        // or none.
        EXPECT_EQ(w.Seen(other).size(), entered.size());
        w.Step(5);
        EXPECT_EQ(w.Seen(sensor).size(), entered.size()) << "a touch that goes on is reported once";
        // Code moved it; the physics left it where code put it.
        EXPECT_FLOAT_EQ(sensor.transform.Position().x, 0.3f);

        sensor.transform.Position({-5.0f, 0.0f, 0.0f});
        w.Step();
        if (row.touches) {
            EXPECT_EQ(w.Seen(sensor).back(), "trigger exit Other");
            EXPECT_EQ(w.Seen(other).back(), "trigger exit Sensor");
        } else {
            EXPECT_TRUE(w.Seen(sensor).empty());
        }
    }
}

// Inheriting World2D lets tests call Body, Seen and Step directly. GoogleTest makes a new fixture
// object for each test, so no bodies carry over.
struct Physics2DFixture : ::testing::Test, World2D {};

TEST_F(Physics2DFixture, AFallingBoxLandsOnTheGroundAndBothHearOneCollision) {
    engine::GameObject& ground = Body("Ground", {.type = BodyType2D::Static});
    // The ground becomes 10 wide and stays 1 high, so its top is at y 0.5. A box with half height
    // 0.5 then rests with its centre at y 1.
    ground.transform.LocalScale({10.0f, 1.0f, 1.0f});
    engine::GameObject& box = Body("Box", {.gravityScale = 1.0f, .at = {0.0f, 3.0f}});
    // Three seconds, enough to fall 2 units and settle. The logs are compared whole, so a bounce
    // that ended the touch would show up as extra lines.
    Step(150);
    EXPECT_EQ(Seen(box), std::vector<std::string>{"collision enter Ground"});
    EXPECT_EQ(Seen(ground), std::vector<std::string>{"collision enter Box"});
    // At rest on the ground's top: the place was written back to the object.
    EXPECT_NEAR(box.transform.Position().y, 1.0f, 0.02f);
}

TEST_F(Physics2DFixture, GravityIsTheScenesOwnWhileItsSettingIsEnabled) {
    engine::GameObject& box = Body("Box", {.gravityScale = 1.0f});
    engine::GameObject& settings = runtime.GetScenes().ActiveScene().CreateObject("Physics");
    settings.AddComponent<engine::SceneGravity2D>([](engine::SceneGravity2D& g) { g.gravity = {0.0f, 4.0f}; });
    // One second from rest under an upward pull of 4 gives a speed of 4 and a rise of about 4 / 2
    // = 2, which is why the height below is held against 1.9.
    Step(50);
    EXPECT_EQ(runtime.FindSystem<engine::Physics2D>()->Gravity(), glm::vec2(0.0f, 4.0f));
    EXPECT_NEAR(box.GetComponent<engine::Rigidbody2D>()->Velocity().y, 4.0f, 0.01f);
    EXPECT_GT(box.transform.Position().y, 1.9f);
    // No Step follows: Gravity() must give the default as soon as the settings object is inactive.
    settings.SetActive(false);
    EXPECT_EQ(runtime.FindSystem<engine::Physics2D>()->Gravity(), engine::Physics2D::DEFAULT_GRAVITY);
}

TEST_F(Physics2DFixture, VelocityMovesAKinematicBodyAndAnImpulsePushesADynamicOne) {
    engine::GameObject& belt = Body("Belt", {.type = BodyType2D::Kinematic});
    // The ball starts 5 above the belt so that the two never meet and each keeps its own motion.
    engine::GameObject& ball = Body("Ball", {.at = {0.0f, 5.0f}});
    Step();
    belt.GetComponent<engine::Rigidbody2D>()->Velocity({2.0f, 0.0f});
    // A 1 x 1 box of density 1 weighs 1: the impulse becomes its speed.
    ball.GetComponent<engine::Rigidbody2D>()->AddImpulse({0.0f, 3.0f});
    // In one second the belt goes 2 x 1 = 2 along x, and the ball climbs from 5 to 5 + 3 = 8. The
    // ball's gravity scale is 0, so its speed stays 3.
    Step(50);
    EXPECT_NEAR(belt.transform.Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(ball.GetComponent<engine::Rigidbody2D>()->Velocity().y, 3.0f, 1e-3f);
    EXPECT_NEAR(ball.transform.Position().y, 8.0f, 1e-3f);
}

TEST_F(Physics2DFixture, AnObjectDestroyedInsideATriggerCallHearsNothingMoreAndEndsNoTouch) {
    for (const bool destroyOwn : {false, true}) {
        SCOPED_TRACE(destroyOwn ? "the listener destroys its own object" : "the listener destroys the other");
        // A world for each pass, apart from the fixture's own, so that the object destroyed in the
        // first pass is back for the second.
        World2D w;
        engine::GameObject& sensor = w.Body("Sensor", {.sensor = true, .at = {5.0f, 0.0f}});
        engine::GameObject& food = w.Body("Food", {.type = BodyType2D::Static});
        engine::GameObject& victim = destroyOwn ? sensor : food;
        sensor.GetComponent<TouchLog>()->onEnter = [&](Collider2D&) { w.runtime.Destroy(victim); };
        // The Ref turns false once its object is destroyed, so it can still be asked when the
        // plain reference victim must no longer be used.
        const engine::Ref<engine::GameObject> gone(&victim);
        w.Step();
        sensor.transform.Position({0.0f, 0.0f, 0.0f});
        w.Step();
        EXPECT_FALSE(gone);
        // The sensor's call came first; the food's, due in the same step, was not made.
        if (!destroyOwn) EXPECT_EQ(w.Seen(sensor), std::vector<std::string>{"trigger enter Food"});
        else EXPECT_TRUE(w.Seen(food).empty());
        w.Step(3);
        // The touch had begun when the object was destroyed, so the physics must also drop the
        // pair from those it keeps; otherwise it would go on counting it.
        EXPECT_EQ(w.runtime.FindSystem<engine::Physics2D>()->TouchCount(), 0u);
        // Only the survivor's log can still be read. The sensor keeps the one enter it heard
        // before the food went; the food has none, as its own call was dropped.
        engine::GameObject& survivor = destroyOwn ? food : sensor;
        EXPECT_EQ(w.Seen(survivor).size(), destroyOwn ? 0u : 1u) << "no exit from a destroyed shape";
    }
}

TEST_F(Physics2DFixture, AShapeFollowsItsObjectsScaleAndATouchKeptThroughARebuildIsNotReportedAgain) {
    // Built by hand because Body would give it a box, and this test needs a circle.
    engine::GameObject& cone = runtime.GetScenes().ActiveScene().CreateObject("Cone");
    cone.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.gravityScale = 0.0f; });
    cone.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
        c.isTrigger = true;
        c.radius = 0.5f;
    });
    auto& seen = cone.AddComponent<TouchLog>().seen;
    Body("Boy", {.type = BodyType2D::Static, .at = {2.0f, 0.0f}});
    Step();
    EXPECT_TRUE(seen.empty()) << "radius 0.5 stops short of the boy's edge at 1.5";
    // The reach along x is now 0.5 x 4 = 2, past the boy's edge at 1.5.
    cone.transform.LocalScale({4.0f, 1.0f, 1.0f});
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"trigger enter Boy"});
    // A reach of 0.5 x 3.5 = 1.75 still passes 1.5, so the shape changes while the touch goes on.
    cone.transform.LocalScale({3.5f, 1.0f, 1.0f});
    Step(2);
    EXPECT_EQ(seen.size(), 1u) << "rebuilt, still touching: no exit and enter";
    cone.transform.LocalScale({1.0f, 1.0f, 1.0f});
    Step();
    EXPECT_EQ(seen.back(), "trigger exit Boy");
}

TEST_F(Physics2DFixture, TouchesAreHandedOutAfterAFixedStepWithTheWorldFreeForChanges) {
    engine::GameObject& sensor = Body("Sensor", {.sensor = true, .at = {5.0f, 0.0f}});
    Body("Wall", {.type = BodyType2D::Static});
    Step();
    // Starts at zero, so the value checked at the end can only come from inside the call.
    glm::vec2 spawnedVelocity{0.0f};
    sensor.GetComponent<TouchLog>()->onEnter = [&](Collider2D&) {
        // Box2D refuses new bodies inside its step; here the body is made and moves at once.
        engine::GameObject& spark = runtime.GetScenes().ActiveScene().CreateObject("Spark");
        auto& body = spark.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.gravityScale = 0.0f; });
        body.Velocity({1.0f, 0.0f});
        spawnedVelocity = body.Velocity();
    };
    sensor.transform.Position({0.0f, 0.0f, 0.0f});
    // Frames of 1/120 s: the fixed step, and the call with it, comes with the third frame.
    Step(2, 1.0 / 120.0);
    // Two frames make about 0.0167 s, short of the 0.02 s step; the third brings the sum to 0.025
    // s.
    EXPECT_TRUE(Seen(sensor).empty());
    Step(1, 1.0 / 120.0);
    EXPECT_EQ(Seen(sensor), std::vector<std::string>{"trigger enter Wall"});
    EXPECT_EQ(spawnedVelocity, glm::vec2(1.0f, 0.0f));
}

TEST_F(Physics2DFixture, AShapeSwitchedOffEndsItsTouchesWithAnExitForTheOther) {
    // Both boxes sit at the origin, so they touch from the first step without being moved.
    engine::GameObject& water = Body("Water", {.sensor = true});
    engine::GameObject& boy = Body("Boy", {.type = BodyType2D::Static});
    Step();
    ASSERT_EQ(Seen(boy), std::vector<std::string>{"trigger enter Water"});
    // Only the collider is switched off; the object and its TouchLog stay, so the log below shows
    // that no call reached it.
    water.GetComponent<engine::BoxCollider2D>()->Enabled(false);
    Step();
    EXPECT_EQ(Seen(boy).back(), "trigger exit Water") << "or he would bathe on in water that is gone";
    EXPECT_EQ(Seen(water).size(), 1u) << "the switched-off shape hears nothing";
    // Nothing has moved, yet switching the shape on again counts as a new touch with its own
    // enter.
    water.GetComponent<engine::BoxCollider2D>()->Enabled(true);
    Step();
    EXPECT_EQ(Seen(boy).back(), "trigger enter Water");
}

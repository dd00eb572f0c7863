#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Runtime;
class SceneGravity2D;

/// The 2D world, stepped at FramePhase::FixedStep (50 Hz). Each step: bodies take their
/// objects' places, shapes whose object's scale changed are rebuilt, the world steps, moved
/// bodies write their places back, and then the touches that began or ended in the step are
/// handed to the ContactListener2D components of both objects (exits before enters, so a
/// shape passed from one area to the next ends in the second; each
/// listener checked alive just before its call).
class Physics2D : public System {
public:
    static constexpr glm::vec2 DEFAULT_GRAVITY{0.0f, -9.81f};

    explicit Physics2D(Runtime& runtime);
    ~Physics2D() override;
    void Step(FramePhase phase) override;

    /// One fixed step of `dt` seconds with the sync and the calls around it.
    void StepWorld(float dt);
    /// The gravity the world pulls with now (the enabled SceneGravity2D's, else the default).
    glm::vec2 Gravity() const;
    /// Shapes touching each other now.
    std::size_t TouchCount() const { return touching_.size(); }

    /// The physics of the current runtime, or nullptr (with a log line) when none is installed.
    static Physics2D* Find();

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class SceneGravity2D;
    class ContactBook;
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Ref<Collider2D> a, b;
        bool trigger = false;
        int contacts = 0;
    };

    void Enable(Rigidbody2D& body);
    void Disable(Rigidbody2D& body);
    void Enable(Collider2D& collider);
    void Disable(Collider2D& collider);
    void SyncBeforeStep();
    void WriteBack();
    void Dispatch();
    /// One side's calls for a touch that began or ended.
    void Hand(const Touch& touch, bool began, const Ref<Collider2D>& own, const Ref<Collider2D>& other);
    void Build(Collider2D& collider, Rigidbody2D& body);
    void Unbuild(Collider2D& collider);

    Runtime& runtime_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactBook> book_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Ref<SceneGravity2D>> gravities_;
    /// Pairs touching now (kept by Box2D's begin/end), and as last handed out.
    std::map<Pair, Touch> touching_;
    std::map<Pair, Touch> reported_;
};

/// Adds the 2D physics to the runtime (called by InstallEngineSystems).
void InstallPhysics2D(Runtime& runtime);

}  // namespace engine

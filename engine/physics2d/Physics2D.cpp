#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SceneGravity2D.h"

namespace engine {

namespace {
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// Closer than this (world units, radians) counts as the same place: no move to carry over.
constexpr float SAME_PLACE = 1e-5f;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

b2BodyType Box2dType(BodyType2D type) {
    switch (type) {
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

glm::vec2 PlaceOf(const GameObject& object) { return glm::vec2(object.transform.Position()); }
float AngleOf(const GameObject& object) { return glm::radians(object.transform.EulerAngles().z); }

/// Still there and not on its way out.
bool Exists(const Ref<Collider2D>& collider) {
    const Collider2D* c = collider.Get();
    return c && !c->IsBeingDestroyed() && !c->Host().IsBeingDestroyed();
}

/// There and taking part in the world.
bool Alive(const Ref<Collider2D>& collider) { return Exists(collider) && collider->IsActiveAndEnabled(); }
}  // namespace

/// Box2D's callbacks, which come from inside the step (or from a fixture being destroyed):
/// they only keep the book of touching pairs, and decide which pairs may touch by tag.
class Physics2D::ContactBook : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactBook(std::map<Pair, Touch>& touching) : touching_(touching) {}

    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (b->InstanceId() < a->InstanceId()) std::swap(a, b);
        Touch& touch = touching_[{a->InstanceId(), b->InstanceId()}];
        if (touch.contacts++ == 0) touch = {a, b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), 1};
    }

    void EndContact(b2Contact* contact) override {
        const std::uint64_t a = ColliderOf(contact->GetFixtureA())->InstanceId();
        const std::uint64_t b = ColliderOf(contact->GetFixtureB())->InstanceId();
        const auto found = touching_.find({std::min(a, b), std::max(a, b)});
        if (found != touching_.end() && --found->second.contacts <= 0) touching_.erase(found);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca->Accepts(*cb) && cb->Accepts(*ca);
    }

private:
    std::map<Pair, Touch>& touching_;
};

Physics2D::Physics2D(Runtime& runtime)
    : runtime_(runtime),
      world_(std::make_unique<b2World>(b2Vec2{DEFAULT_GRAVITY.x, DEFAULT_GRAVITY.y})),
      book_(std::make_unique<ContactBook>(touching_)) {
    world_->SetContactListener(book_.get());
    world_->SetContactFilter(book_.get());
}

Physics2D::~Physics2D() {
    // The bodies' components may outlive the world (a runtime torn down without its scenes).
    for (const Ref<Rigidbody2D>& body : bodies_)
        if (Rigidbody2D* b = body.Get()) b->body_ = nullptr;
    for (const Ref<Collider2D>& collider : colliders_)
        if (Collider2D* c = collider.Get()) c->fixture_ = nullptr;
    world_->SetContactListener(nullptr);
}

Physics2D* Physics2D::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    Physics2D* physics = runtime ? runtime->FindSystem<Physics2D>() : nullptr;
    if (!physics) Log::Warning("physics2d", "no 2D physics is installed");
    return physics;
}

void Physics2D::Step(FramePhase phase) {
    if (phase == FramePhase::FixedStep) StepWorld(static_cast<float>(runtime_.GetTime().FixedDeltaTime()));
}

glm::vec2 Physics2D::Gravity() const {
    for (auto g = gravities_.rbegin(); g != gravities_.rend(); ++g)
        if (const SceneGravity2D* gravity = g->Get(); gravity && gravity->IsActiveAndEnabled()) return gravity->gravity;
    return DEFAULT_GRAVITY;
}

void Physics2D::StepWorld(float dt) {
    SyncBeforeStep();
    const glm::vec2 gravity = Gravity();
    world_->SetGravity({gravity.x, gravity.y});
    world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    WriteBack();
    Dispatch();
}

void Physics2D::Enable(Rigidbody2D& body) {
    if (body.body_) return;
    b2BodyDef def;
    def.type = Box2dType(body.type);
    body.syncedPosition_ = PlaceOf(body.Host());
    body.syncedAngle_ = AngleOf(body.Host());
    def.position = {body.syncedPosition_.x, body.syncedPosition_.y};
    def.angle = body.syncedAngle_;
    def.gravityScale = body.gravityScale;
    def.fixedRotation = body.fixedRotation;
    // A body without gravity is one that code moves: kept awake so that a shape brought to it
    // (a static one moved too) is seen at once.
    def.allowSleep = body.gravityScale != 0.0f;
    body.body_ = world_->CreateBody(&def);
    bodies_.emplace_back(&body);
}

void Physics2D::Disable(Rigidbody2D& body) {
    if (!body.body_) return;
    for (b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext()) ColliderOf(f)->fixture_ = nullptr;
    // Ends its touches at once (Box2D's end calls come from here); the exits go out after the next step.
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    std::erase_if(bodies_, [&](const Ref<Rigidbody2D>& b) { return !b || b.Get() == &body; });
}

void Physics2D::Enable(Collider2D& collider) {
    // The shape is built at the next step: its body may be enabled after it.
    colliders_.emplace_back(&collider);
}

void Physics2D::Disable(Collider2D& collider) {
    Unbuild(collider);
    std::erase_if(colliders_, [&](const Ref<Collider2D>& c) { return !c || c.Get() == &collider; });
}

void Physics2D::Build(Collider2D& collider, Rigidbody2D& body) {
    const glm::vec2 scale = glm::vec2(collider.Host().transform.LossyScale());
    collider.MakeShape(scale, [&](const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = collider.isTrigger;
        def.density = 1.0f;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        collider.fixture_ = body.body_->CreateFixture(&def);
    });
    collider.builtScale_ = scale;
}

void Physics2D::Unbuild(Collider2D& collider) {
    if (!collider.fixture_) return;
    collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
}

void Physics2D::SyncBeforeStep() {
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& b) { return !b; });
    std::erase_if(colliders_, [](const Ref<Collider2D>& c) { return !c; });
    for (const Ref<Rigidbody2D>& ref : bodies_) {
        Rigidbody2D& body = *ref.Get();
        const glm::vec2 place = PlaceOf(body.Host());
        const float angle = AngleOf(body.Host());
        if (glm::distance(place, body.syncedPosition_) <= SAME_PLACE && std::fabs(angle - body.syncedAngle_) <= SAME_PLACE) continue;
        body.body_->SetTransform({place.x, place.y}, angle);
        body.body_->SetAwake(true);
        body.syncedPosition_ = place;
        body.syncedAngle_ = angle;
    }
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D& collider = *ref.Get();
        Rigidbody2D* body = collider.Host().GetComponent<Rigidbody2D>();
        if (!body && !collider.toldNoBody_) {
            collider.toldNoBody_ = true;
            Log::Warning("physics2d", "the shape on " + collider.Host().Name() + " has no Rigidbody2D on its object: it touches nothing");
        }
        if (!body || !body->body_) continue;
        if (collider.fixture_ && collider.fixture_->GetBody() == body->body_ &&
            glm::distance(glm::vec2(collider.Host().transform.LossyScale()), collider.builtScale_) <= SAME_PLACE)
            continue;
        // Destroying the old shape ends its touches; the new one begins them again in this
        // step, so a touch that goes on is never handed out as an exit and an enter.
        Unbuild(collider);
        Build(collider, *body);
    }
}

void Physics2D::WriteBack() {
    for (const Ref<Rigidbody2D>& ref : bodies_) {
        Rigidbody2D* body = ref.Get();
        if (!body || !body->body_ || body->type == BodyType2D::Static) continue;
        const b2Vec2 p = body->body_->GetPosition();
        const float angle = body->body_->GetAngle();
        const glm::vec2 place{p.x, p.y};
        Transform& transform = body->Host().transform;
        if (glm::distance(place, body->syncedPosition_) > SAME_PLACE)
            transform.Position({place, transform.Position().z});
        if (std::fabs(angle - body->syncedAngle_) > SAME_PLACE) {
            const glm::vec3 euler = transform.EulerAngles();
            transform.EulerAngles({euler.x, euler.y, glm::degrees(angle)});
        }
        body->syncedPosition_ = place;
        body->syncedAngle_ = angle;
    }
}

void Physics2D::Dispatch() {
    std::vector<std::pair<Touch, bool>> events;  // the touch, and whether it began
    for (const auto& [pair, touch] : reported_)
        if (!touching_.contains(pair)) events.emplace_back(touch, false);
    for (const auto& [pair, touch] : touching_)
        if (!reported_.contains(pair)) events.emplace_back(touch, true);
    reported_ = touching_;

    for (const auto& [touch, began] : events)
        for (const auto& [own, other] : {std::pair{touch.a, touch.b}, std::pair{touch.b, touch.a}}) Hand(touch, began, own, other);
}

void Physics2D::Hand(const Touch& touch, bool began, const Ref<Collider2D>& own, const Ref<Collider2D>& other) {
    // An enter needs both shapes in the world; an exit reaches a shape still in the world from
    // one that is there or was switched off (a destroyed one cannot be named any more).
    const bool named = began ? Alive(other) && other->fixture_ : Exists(other);
    if (!Alive(own) || !own->fixture_ || !named) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& component : own->Host().Components())
        if (dynamic_cast<ContactListener2D*>(component.get())) listeners.emplace_back(component.get());
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        // A call before this one may have destroyed or switched off either side.
        if (!component || !component->IsActiveAndEnabled() || !Alive(own) || !(began ? Alive(other) : Exists(other))) continue;
        auto* listener = dynamic_cast<ContactListener2D*>(component);
        Collider2D& mine = *own.Get();
        Collider2D& theirs = *other.Get();
        if (touch.trigger)
            runtime_.Guarded(*component, began ? "OnTriggerEnter2D" : "OnTriggerExit2D", [&] {
                began ? listener->OnTriggerEnter2D(mine, theirs) : listener->OnTriggerExit2D(mine, theirs);
            });
        else
            runtime_.Guarded(*component, began ? "OnCollisionEnter2D" : "OnCollisionExit2D", [&] {
                began ? listener->OnCollisionEnter2D(mine, theirs) : listener->OnCollisionExit2D(mine, theirs);
            });
    }
}

void InstallPhysics2D(Runtime& runtime) { runtime.AddSystem(std::make_unique<Physics2D>(runtime)); }

}  // namespace engine

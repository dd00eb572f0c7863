/*
 * Builds tweens for transforms, colours, arbitrary getters and setters, punches, paths and delayed
 * calls, and forwards handle calls to them. Each maker fills a core with accessors and settings
 * and passes it to Launch, which gives it to the tween system and returns a weak handle. Value
 * tweens read their start value once the delay has run out, so settings chained right after a
 * maker still take effect. The accessors built here hold raw pointers, so the target is tied to
 * the core before launch. Handle calls lock the weak pointer first and do nothing, or return a
 * neutral value, when the core is gone.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Colored.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// With no tween system the core is dropped here and the caller gets an empty handle. A negative
// duration becomes 0.
Tween Launch(std::shared_ptr<TweenCore> core, float duration) {
    TweenSystem* system = TweenSystem::Find();
    if (!system) return Tween();
    core->duration = std::max(0.0f, duration);
    // The handle must be made before the move below, which leaves core null. From then on the
    // system's pointer keeps the tween alive and the handle only watches it.
    Tween handle(core);
    system->Add(std::move(core));
    return handle;
}

// The getter is not called here: ValueTween calls it in Startup. A null target leaves the tween
// without a life tie, so it runs until it completes or is killed.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, float duration, const Object* target) {
    auto core = std::make_shared<ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = to;
    if (target) core->SetTarget(*target);
    return Launch(std::move(core), duration);
}

// Brings an angle difference into -180..180. fmod keeps the sign and leaves a size below 360, so
// one correction is enough: -340 becomes 20 and 540 becomes 180. Exactly 180 and -180 both stay as
// they are.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

Tween MakeRotate(Transform& t, glm::vec3 to, float duration, RotateMode mode, bool local) {
    auto core = std::make_shared<ValueTween<glm::vec3>>();
    Transform* tr = &t;
    if (local) {
        core->getter = [tr] { return tr->LocalEulerAngles(); };
        core->setter = [tr](glm::vec3 e) { tr->LocalEulerAngles(e); };
    } else {
        core->getter = [tr] { return tr->EulerAngles(); };
        core->setter = [tr](glm::vec3 e) { tr->EulerAngles(e); };
    }
    core->end = to;
    // The start angles are known only at Startup, so the end is rewritten there. From 350 to 10
    // the difference -340 wraps to 20 and the end becomes 370, which plain interpolation reaches
    // the short way round.
    if (mode == RotateMode::Fast)
        core->adjust = [](const glm::vec3& start, glm::vec3& end) {
            for (int i = 0; i < 3; ++i) end[i] = start[i] + WrapDegrees(end[i] - start[i]);
        };
    // GotoTime checks this tie before it renders, so the pointer in the lambdas is not used once
    // the owner is gone. This relies on the transform living as long as its owner.
    core->SetTarget(t.Owner());
    return Launch(std::move(core), duration);
}

Tween MakePunch(Transform& t, glm::vec3 strength, float duration, int vibrato, float elasticity,
                std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter) {
    auto core = std::make_shared<PunchTween>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->strength = strength;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    core->SetTarget(t.Owner());
    return Launch(std::move(core), duration);
}

// Getter and setter must use the same space, or a start read in one space would be mixed with
// positions written in the other.
Tween MakePath(Transform& t, std::vector<glm::vec3> points, float duration, PathType type, bool local) {
    auto core = std::make_shared<PathTween>();
    Transform* tr = &t;
    if (local) {
        core->getter = [tr] { return tr->LocalPosition(); };
        core->setter = [tr](glm::vec3 p) { tr->LocalPosition(p); };
    } else {
        core->getter = [tr] { return tr->Position(); };
        core->setter = [tr](glm::vec3 p) { tr->Position(p); };
    }
    core->waypoints = std::move(points);
    core->type = type;
    core->SetTarget(t.Owner());
    return Launch(std::move(core), duration);
}

// A tween with nothing to render: the body of a delayed call.
class EmptyTween : public TweenCore {
protected:
    void Render(double, int) override {}
};

}  // namespace

// Each render writes all three axes, so when two tweens move one transform at once, the one
// stepped last decides the position.
Tween Tween::Move(Transform& t, glm::vec3 to, float duration) {
    Transform* tr = &t;
    return MakeValue<glm::vec3>([tr] { return tr->Position(); }, [tr](glm::vec3 v) { tr->Position(v); }, to, duration,
                                &t.Owner());
}

Tween Tween::LocalMove(Transform& t, glm::vec3 to, float duration) {
    Transform* tr = &t;
    return MakeValue<glm::vec3>([tr] { return tr->LocalPosition(); }, [tr](glm::vec3 v) { tr->LocalPosition(v); }, to,
                                duration, &t.Owner());
}

Tween Tween::Rotate(Transform& t, glm::vec3 to, float duration, RotateMode mode) {
    return MakeRotate(t, to, duration, mode, false);
}

Tween Tween::LocalRotate(Transform& t, glm::vec3 to, float duration, RotateMode mode) {
    return MakeRotate(t, to, duration, mode, true);
}

Tween Tween::Scale(Transform& t, glm::vec3 to, float duration) {
    Transform* tr = &t;
    return MakeValue<glm::vec3>([tr] { return tr->LocalScale(); }, [tr](glm::vec3 v) { tr->LocalScale(v); }, to, duration,
                                &t.Owner());
}

Tween Tween::Scale(Transform& t, float uniform, float duration) { return Scale(t, glm::vec3(uniform), duration); }

// The cast looks for an Object behind the Colored at run time. If there is none it gives null, the
// tween gets no life tie, and the caller must keep the Colored alive.
Tween Tween::Fade(Colored& colored, float toAlpha, float duration) {
    Colored* c = &colored;
    return MakeValue<float>([c] { return c->Color().a; },
                            [c](float a) {
                                // The colour is read again for each write, so red, green and blue
                                // changed elsewhere during the fade are kept.
                                glm::vec4 v = c->Color();
                                v.a = a;
                                c->Color(v);
                            },
                            toAlpha, duration, dynamic_cast<const Object*>(&colored));
}

Tween Tween::Color(Colored& colored, glm::vec4 to, float duration) {
    Colored* c = &colored;
    return MakeValue<glm::vec4>([c] { return c->Color(); }, [c](glm::vec4 v) { c->Color(v); }, to, duration,
                                dynamic_cast<const Object*>(&colored));
}

// An empty getter leaves the start at 0. With an empty setter nothing is written, but the
// callbacks still fire.
Tween Tween::To(std::function<float()> g, std::function<void(float)> s, float to, float duration) {
    return MakeValue<float>(std::move(g), std::move(s), to, duration, nullptr);
}
Tween Tween::To(std::function<glm::vec2()> g, std::function<void(glm::vec2)> s, glm::vec2 to, float duration) {
    return MakeValue<glm::vec2>(std::move(g), std::move(s), to, duration, nullptr);
}
Tween Tween::To(std::function<glm::vec3()> g, std::function<void(glm::vec3)> s, glm::vec3 to, float duration) {
    return MakeValue<glm::vec3>(std::move(g), std::move(s), to, duration, nullptr);
}
Tween Tween::To(std::function<glm::vec4()> g, std::function<void(glm::vec4)> s, glm::vec4 to, float duration) {
    return MakeValue<glm::vec4>(std::move(g), std::move(s), to, duration, nullptr);
}

Tween Tween::PunchPosition(Transform& t, glm::vec3 strength, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    return MakePunch(t, strength, duration, vibrato, elasticity, [tr] { return tr->LocalPosition(); },
                     [tr](glm::vec3 v) { tr->LocalPosition(v); });
}

Tween Tween::PunchScale(Transform& t, glm::vec3 strength, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    return MakePunch(t, strength, duration, vibrato, elasticity, [tr] { return tr->LocalScale(); },
                     [tr](glm::vec3 v) { tr->LocalScale(v); });
}

Tween Tween::PunchRotation(Transform& t, glm::vec3 strength, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    // Ends by putting back the rotation it found, not one rebuilt from angles.
    auto start = std::make_shared<glm::quat>(t.LocalRotation());
    auto core = std::make_shared<PunchTween>();
    // The real rotation goes into the shared quaternion and the getter reports zero, so the punch
    // swings around a zero offset in degrees. The quaternion is shared because each lambda holds
    // its own captures and the setter must see what the getter stored.
    core->getter = [tr, start] {
        *start = tr->LocalRotation();
        return glm::vec3(0.0f);
    };
    // The offset is multiplied on the right, so it turns about the object's own axes. Exactly zero
    // skips the multiplication and writes the stored quaternion unchanged.
    core->setter = [tr, start](glm::vec3 offset) {
        if (offset == glm::vec3(0.0f)) tr->LocalRotation(*start);
        else tr->LocalRotation(*start * glm::quat(glm::radians(offset)));
    };
    core->strength = strength;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    core->SetTarget(t.Owner());
    return Launch(std::move(core), duration);
}

Tween Tween::Path(Transform& t, std::vector<glm::vec3> points, float duration, PathType type) {
    return MakePath(t, std::move(points), duration, type, false);
}

Tween Tween::LocalPath(Transform& t, std::vector<glm::vec3> points, float duration, PathType type) {
    return MakePath(t, std::move(points), duration, type, true);
}

// GotoTime returns early until the delay is over; the zero duration then finishes the tween in
// that same step. With a delay of 0.5 and steps of 0.2, the callback fires on the third step.
Tween Tween::DelayedCall(float delay, std::function<void()> callback) {
    auto core = std::make_shared<EmptyTween>();
    core->delay = std::max(0.0f, delay);
    core->onComplete = std::move(callback);
    return Launch(std::move(core), 0.0f);
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->KillTweensOf(target, complete) : 0;
}

int Tween::KillTweensOf(const Transform& target, bool complete) { return KillTweensOf(target.Owner(), complete); }

bool Tween::IsTweening(const Object& target) {
    TweenSystem* system = TweenSystem::Find();
    return system && system->IsTweening(target);
}

// Unlike the delay and loops, the ease can change while the tween runs. The next render uses the
// new curve, so the value may jump.
Tween& Tween::SetEase(Ease ease) {
    if (auto c = core_.lock()) c->ease = ease;
    return *this;
}

// Refused once started, because GotoTime subtracts the delay to find the loop position and a
// change would shift a running tween.
Tween& Tween::SetDelay(float seconds) {
    if (auto c = core_.lock(); c && !c->Started()) c->delay = std::max(0.0f, seconds);
    return *this;
}

// Negative counts become -1 and 0 becomes 1. Locked after the start because the total length and
// the loop counter depend on the count.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = core_.lock(); c && !c->Started()) {
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

// A core keeps one target, so this replaces the tie set by a maker, and the life check then
// follows the new object.
Tween& Tween::SetTarget(const Object& target) {
    if (auto c = core_.lock()) c->SetTarget(target);
    return *this;
}

// There is one slot, so a second call replaces the first callback. On a DelayedCall it replaces
// the delayed callback itself.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onUpdate = std::move(callback);
    return *this;
}

// The locked pointer keeps the core alive while its completion callbacks run.
void Tween::Kill(bool complete) {
    if (auto c = core_.lock()) c->Kill(complete);
}

void Tween::Pause() {
    if (auto c = core_.lock()) c->paused = true;
}

void Tween::Play() {
    if (auto c = core_.lock()) c->paused = false;
}

// A tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    auto c = core_.lock();
    return c && c->IsActive() && !c->paused;
}

bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && c->IsActive();
}

bool Tween::IsComplete() const {
    auto c = core_.lock();
    return c && c->Completed();
}

double Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? c->Time() : 0.0;
}

double Tween::Duration() const {
    auto c = core_.lock();
    return c ? c->Total() : 0.0;
}

// The lambda copies the weak pointer, so the handle may go away during the wait and the wait does
// not keep the tween alive. An expired core counts as ended.
detail::WaitAwaiter Tween::WaitForCompletion() const {
    return Until([core = core_] {
        auto c = core.lock();
        return !c || !c->IsActive();
    });
}

}  // namespace engine

/*
 * Plays a controller's state machine on an object and its children. Each Update advances the
 * state's time, queues the events passed, evaluates the clip into one value per channel and
 * applies those values to the bound objects; then it tries one transition, and last of all calls
 * the event handlers. Channels, values and targets share the controller's channel indexes, so
 * binding has to come before evaluating, and a new controller forces a new binding. Parameters set
 * from outside only take effect when transitions or state speeds next read them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Colored.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteSwappable.h"

namespace engine {

namespace {
// A frame long enough to pass more loops than this is a hitch; its events are not worth replaying.
constexpr long MAX_LOOPS_PER_STEP = 64;
// Loop numbers up to here are whole numbers a double and a long both hold exactly.
constexpr double MAX_LOOP_INDEX = 0x1p40;
}

void Animator::OnCreate() {
    AnimationSystem* system = GetRuntime().FindSystem<AnimationSystem>();
    // A controller that is already set wins over the path. Without the system the file is loaded
    // for this animator alone, outside the shared cache.
    if (!controller_ && !controllerPath.empty()) {
        if (system) Controller(system->LoadController(controllerPath));
        else Controller(AnimatorController::Load(GetRuntime().GetAssets(), controllerPath));
    }
    if (system) system->Register(*this);
    else Log::Warning("anim", "no animation system is installed; the animator on '" + Host().Name() + "' stands still");
}

void Animator::Controller(std::shared_ptr<const AnimatorController> controller) {
    // The queued events point into the old controller's clips and the bindings use its channel
    // indexes, so both are dropped with it. State -1 makes the next Update enter the default
    // state.
    controller_ = std::move(controller);
    ResetToDefaults();
    state_ = -1;
    stateTime_ = 0.0;
    blending_ = false;
    bound_ = false;
    pending_.clear();
}

void Animator::ResetToDefaults() {
    params_.clear();
    if (!controller_) return;
    // One value per parameter, in the controller's order, so an index from FindParameter fits both
    // lists. Triggers start unset whatever their default says.
    for (const AnimatorParameter& p : controller_->parameters)
        params_.push_back({p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultFloat, p.defaultInt});
}

// ---- parameters ----

void Animator::WarnOnce(std::string_view name, std::string_view what) const {
    // Message and name together form the key, so a faulty call repeated every frame logs one line.
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("anim", "'" + Host().Name() + "': " + std::string(what) + " '" + std::string(name) + "'");
}

// Returns the index into params_, or -1 after a warning. `anyBoolLike` lets GetBool read a trigger
// too; SetBool passes no such flag, so it is refused on one.
int Animator::Param(std::string_view name, AnimatorParameterType type, bool anyBoolLike) const {
    if (!controller_) {
        WarnOnce(name, "no controller for parameter");
        return -1;
    }
    const int i = controller_->FindParameter(name);
    if (i < 0) {
        WarnOnce(name, "no parameter");
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters[i].type;
    const bool boolLike = actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
    if (actual != type && !(anyBoolLike && boolLike)) {
        WarnOnce(name, "wrong kind of parameter");
        return -1;
    }
    return i;
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

void Animator::SetBool(std::string_view name, bool value) {
    const int i = Param(name, AnimatorParameterType::Bool);
    // An unchanged value leaves here, so the trace records changes only.
    if (i < 0 || params_[i].b == value) return;
    params_[i].b = value;
    Trace& trace = GetRuntime().GetTrace();
    if (trace.Enabled()) trace.Write("anim_bool", {{"object", Host().Name()}, {"param", name}, {"value", value}});
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Param(name, AnimatorParameterType::Float); i >= 0) params_[i].f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Param(name, AnimatorParameterType::Int); i >= 0) params_[i].i = value;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Trigger);
    if (i < 0) return;
    // Stays set until a transition that tests it is taken, ResetTrigger is called or the
    // parameters are reset.
    params_[i].b = true;
    Trace& trace = GetRuntime().GetTrace();
    if (trace.Enabled()) trace.Write("anim_trigger", {{"object", Host().Name()}, {"trigger", name}});
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Param(name, AnimatorParameterType::Trigger); i >= 0) params_[i].b = false;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Bool, true);
    return i >= 0 && params_[i].b;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float);
    return i >= 0 ? params_[i].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int);
    return i >= 0 ? params_[i].i : 0;
}

// ---- states ----

namespace {
// Handed out by reference while no state is entered, so it must not be a local.
const std::string EMPTY;
}

const std::string& Animator::CurrentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states[state_].name : EMPTY;
}

const std::string& Animator::CurrentStateTag() const {
    return controller_ && state_ >= 0 ? controller_->states[state_].tag : EMPTY;
}

bool Animator::IsName(std::string_view name) const { return state_ >= 0 && CurrentStateName() == name; }
bool Animator::IsTag(std::string_view tag) const { return state_ >= 0 && CurrentStateTag() == tag; }

float Animator::StateLength(int state) const {
    // The result is always above zero, which NormalizedTime and Holds need because they divide by
    // it.
    const int clip = controller_->states[state].clip;
    const float length = clip >= 0 ? controller_->clips[clip].length : 0.0f;
    return length > 0.0f ? length : 1.0f;  // a state without a clip counts one second per pass
}

float Animator::StateSpeed(const AnimatorState& s) const {
    const float factor = s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.0f;
    // Speed 2 with a parameter of 0.5 plays at 1; a negative product stops at 0. Time therefore
    // never runs backwards, and CollectEvents can count on `from` not exceeding `to`.
    return std::max(0.0f, s.speed * factor);
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    // Not wrapped for loops: 5 seconds into a 2 second clip gives 2.5.
    return static_cast<float>(stateTime_ / StateLength(state_));
}

void Animator::EnterState(int state, float blendSeconds) {
    // A fade needs a bound pose to start from; otherwise the state is cut to at once. values_
    // holds what was last evaluated, so a fade interrupted by another transition continues from
    // the half-blended pose.
    blending_ = blendSeconds > 0.0f && bound_ && state_ >= 0;
    if (blending_) {
        blendFrom_ = values_;
        blendElapsed_ = 0.0;
        blendDuration_ = blendSeconds;
    }
    state_ = state;
    stateTime_ = 0.0;
    justEntered_ = true;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        WarnOnce(stateName, "no state");
        return;
    }
    EnterState(s, 0.0f);
    // Normalized time is in passes: 0.5 of a 2 second clip starts at 1 second. The entered flag
    // stays set, so the next Update still fires an event lying exactly at this start time, but
    // none before it.
    stateTime_ = std::max(0.0f, normalizedTime) * StateLength(s);
    if (IsActiveAndEnabled()) {
        // Bound quietly, because children or components may still be added. Anything missed sets
        // bindMissed_, and the next Update binds again, this time with warnings.
        if (!bound_) Bind(true);
        Evaluate();
        Apply();
    }
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // In double, like the event times: an event at the clip's end must not lose to an exit time of 1.
    if (t.exitTime && stateTime_ / StateLength(state_) < static_cast<double>(*t.exitTime)) return false;
    // All conditions must hold; with none, the exit time alone decides, and without that the
    // transition is taken at once.
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        const bool isInt = controller_->parameters[c.parameter].type == AnimatorParameterType::Int;
        // Greater and Less compare integers as floats. Equality instead cuts the threshold to an
        // int, so a threshold of 2.9 matches the integer 2.
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::True:
            case AnimatorConditionMode::Trigger: ok = v.b; break;
            case AnimatorConditionMode::False: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = isInt ? v.i == static_cast<int>(c.threshold) : v.f == c.threshold; break;
            case AnimatorConditionMode::NotEquals:
                ok = isInt ? v.i != static_cast<int>(c.threshold) : v.f != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransitions() {
    const AnimatorTransition* chosen = nullptr;
    // Any-state transitions are tried before the state's own, and within each list the first that
    // holds wins, so list order is priority.
    for (const AnimatorTransition& t : controller_->anyStateTransitions) {
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (Holds(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const AnimatorTransition& t : controller_->states[state_].transitions)
            if (Holds(t)) {
                chosen = &t;
                break;
            }
    if (!chosen) return false;
    // Only the triggers of the chosen transition are used up; those tested by others remain set
    // for a later frame.
    for (const AnimatorCondition& c : chosen->conditions)
        if (c.mode == AnimatorConditionMode::Trigger) params_[c.parameter].b = false;
    EnterState(chosen->to, chosen->duration);
    return true;
}

// ---- stepping ----

void Animator::Update(double dt) {
    if (!controller_ || controller_->states.empty()) return;
    // A quiet binding that missed something is repeated here once, since this call clears
    // bindMissed_ and does not set it again.
    if (!bound_ || bindMissed_) Bind();
    if (state_ < 0) EnterState(controller_->defaultState, 0.0f);
    const double before = stateTime_;
    stateTime_ += std::max(0.0, dt) * StateSpeed(controller_->states[state_]);
    // Collected before any transition, so the time just played counts for the state that played
    // it.
    CollectEvents(before, stateTime_);
    // Cleared after collecting, which reads it, and before TryTransitions, which may set it again
    // for the next state's first step.
    justEntered_ = false;
    if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) blending_ = false;
    }
    Evaluate();
    Apply();
    // The state that ends this frame shows its last pose first; the next one starts (or fades) from it.
    if (TryTransitions()) {
        Evaluate();
        Apply();
    }
    // Handlers run last because they may call back into this animator, for instance to play
    // another state or swap the controller.
    Dispatch();
}

void Animator::CollectEvents(double from, double to) {
    const AnimatorState& s = controller_->states[state_];
    if (s.clip < 0) return;
    const AnimationClip& clip = controller_->clips[s.clip];
    if (clip.events.empty()) return;
    const double length = clip.length;
    // The window excludes its start and includes its end, so neighbouring steps never both fire an
    // event: one at 1.0 fires in the step from 0.9 to 1.0, not in the step from 1.0 to 1.1. On
    // entry the start counts too, or events at time 0 would be lost.
    auto passed = [&](double at, double lo, double hi) { return (at > lo || (justEntered_ && at >= lo)) && at <= hi; };
    if (length <= 0.0) {
        if (justEntered_)
            for (const AnimationEvent& e : clip.events) pending_.push_back({&e});
        return;
    }
    if (!s.loop) {
        // Time keeps growing after the clip has ended. Clamping both ends makes the window empty
        // from then on, so the last event does not repeat.
        const double lo = std::min(from, length), hi = std::min(to, length);
        if (hi <= lo && !justEntered_) return;
        for (const AnimationEvent& e : clip.events)
            if (passed(e.time, lo, hi)) pending_.push_back({&e});
        return;
    }
    const double lastLoop = std::floor(to / length);
    // Written as a negation so that a NaN quotient is caught as well; converting it to long would
    // be undefined.
    if (!(lastLoop < MAX_LOOP_INDEX)) {
        // So short a clip that its loops cannot be counted, let alone timed: each event once a step.
        for (const AnimationEvent& e : clip.events) pending_.push_back({&e});
        return;
    }
    const long last = static_cast<long>(lastLoop);
    // For a 1 second clip stepped from 0.5 to 100.2, `last` is 100 and `first` is 36 rather than
    // 0, so the events of earlier passes are dropped.
    const long first = std::max(static_cast<long>(std::floor(from / length)), last - MAX_LOOPS_PER_STEP);
    // Each event is shifted to its time in pass k. With a 2 second clip and a step from 1.9 to
    // 2.1, an event at 0 passes for k = 1 and one at the clip's end passes for k = 0.
    for (long k = first; k <= last; ++k)
        for (const AnimationEvent& e : clip.events)
            if (passed(static_cast<double>(k) * length + e.time, from, to)) pending_.push_back({&e});
}

void Animator::Bind(bool quiet) {
    bound_ = true;
    bindMissed_ = false;
    targets_.clear();
    const std::size_t n = controller_->channels.size();
    channelTarget_.assign(n, -1);
    // Channels start from the object's present values below, so a fade has a sensible origin even
    // for channels that no clip has written yet.
    values_.assign(n, 0.0f);
    sprites_.assign(n, nullptr);
    written_.assign(n, 0);
    // Each run of neighbouring channels with the same path becomes one target, found with a single
    // child lookup. An empty path means the animator's own object.
    for (std::size_t first = 0; first < n;) {
        const std::string& path = controller_->channels[first].path;
        std::size_t end = first;
        while (end < n && controller_->channels[end].path == path) ++end;
        GameObject* object = path.empty() ? &Host() : Host().FindChild(path);
        if (!object) {
            if (quiet) bindMissed_ = true;
            else WarnOnce(path, "animated child is missing, its channels are skipped:");
            first = end;
            continue;
        }
        Target t;
        t.object = object;
        t.transform = &object->transform;
        // Read once and kept in the target from here on. Apply changes the keyed axes and writes
        // all three, so a rotation set elsewhere is overwritten when an Euler channel is driven.
        t.euler = t.transform->LocalEulerAngles();
        t.firstChannel = first;
        t.endChannel = end;
        // The first component offering each interface is used. Its owner is stored beside the
        // interface pointer so that Apply can check it before the call.
        for (const auto& c : object->Components()) {
            if (!t.colored)
                if (auto* colored = dynamic_cast<Colored*>(c.get())) {
                    t.colored = colored;
                    t.coloredOwner = c.get();
                }
            if (!t.sprite)
                if (auto* sprite = dynamic_cast<SpriteSwappable*>(c.get())) {
                    t.sprite = sprite;
                    t.spriteOwner = c.get();
                }
        }
        const int index = static_cast<int>(targets_.size());
        const glm::vec3 p = t.transform->LocalPosition(), s = t.transform->LocalScale();
        const glm::vec4 color = t.colored ? t.colored->Color() : glm::vec4(1.0f);
        for (std::size_t ch = first; ch < end; ++ch) {
            const AnimProperty prop = controller_->channels[ch].property;
            // Position, Euler and scale each fill three enum values starting at a multiple of
            // three, so EulerY, value 4, gives axis 1. Colour has four components and needs the
            // subtraction below. Reordering the enum breaks both.
            const int k = static_cast<int>(prop) % 3;
            float v = 0.0f;
            if (prop <= AnimProperty::PositionZ) v = p[k];
            else if (prop <= AnimProperty::EulerZ) v = t.euler[k];
            else if (prop <= AnimProperty::ScaleZ) v = s[k];
            else if (prop <= AnimProperty::ColorA) {
                if (!t.colored) {
                    if (quiet) bindMissed_ = true;
                    else WarnOnce(path, "no colour on animated child");
                    continue;
                }
                v = color[static_cast<int>(prop) - static_cast<int>(AnimProperty::ColorR)];
            } else if (prop == AnimProperty::Sprite) {
                if (!t.sprite) {
                    if (quiet) bindMissed_ = true;
                    else WarnOnce(path, "no swappable sprite on animated child");
                    continue;
                }
            } else if (prop == AnimProperty::Active) {
                v = object->ActiveSelf() ? 1.0f : 0.0f;
            }
            values_[ch] = v;
            // Reached only by channels the object supports; the others keep -1 and Evaluate skips
            // them.
            channelTarget_[ch] = index;
        }
        targets_.push_back(std::move(t));
        first = end;
    }
}

void Animator::Evaluate() {
    // A new stamp marks the channels this clip writes. Apply ignores those with an older stamp, so
    // objects the clip does not key keep their pose, and a state without a clip changes nothing.
    ++stamp_;
    const AnimatorState& s = controller_->states[state_];
    if (s.clip < 0) return;
    const AnimationClip& clip = controller_->clips[s.clip];
    float t = 0.0f;
    // At 5.5 seconds a looping 2 second clip is sampled at 1.5, while one that does not loop stays
    // at its end, 2.
    if (clip.length > 0.0f)
        t = s.loop ? static_cast<float>(std::fmod(stateTime_, static_cast<double>(clip.length)))
                   : static_cast<float>(std::min(stateTime_, static_cast<double>(clip.length)));
    // Fade weight: 0.1 of 0.4 seconds gives 0.25, so a channel going from 10 to 20 shows 12.5.
    // Right after a transition it is 0, which repeats the old pose.
    const float w = blending_ && blendDuration_ > 0.0 ? static_cast<float>(blendElapsed_ / blendDuration_) : 1.0f;
    for (const AnimationCurve& curve : clip.curves) {
        const int ch = curve.channel;
        if (channelTarget_[ch] < 0) continue;
        written_[ch] = stamp_;
        const AnimProperty prop = controller_->channels[ch].property;
        if (prop == AnimProperty::Sprite) {
            // Points at the controller's own string, without a copy, and switches at once even
            // during a fade.
            sprites_[ch] = &curve.sprites[curve.KeyAt(t)];
            continue;
        }
        float v = curve.Evaluate(t);
        // Cross-fade from the pose the previous state left, not from its clip: cheap and never jumps.
        if (w < 1.0f && prop != AnimProperty::Active) v = blendFrom_[ch] + (v - blendFrom_[ch]) * w;
        values_[ch] = v;
    }
}

void Animator::Apply() {
    // Changes are gathered per object and written once at the end. The current position, scale or
    // colour is read before its first keyed component, so components without a key keep their
    // value.
    for (Target& t : targets_) {
        GameObject* object = t.object.Get();
        if (!object) continue;
        bool pos = false, rot = false, scale = false, color = false;
        glm::vec3 p{0.0f}, s{1.0f};
        glm::vec4 c{1.0f};
        Colored* colored = t.coloredOwner ? t.colored : nullptr;
        for (std::size_t ch = t.firstChannel; ch < t.endChannel; ++ch) {
            if (written_[ch] != stamp_) continue;
            const AnimProperty prop = controller_->channels[ch].property;
            const float v = values_[ch];
            const int k = static_cast<int>(prop) % 3;
            if (prop <= AnimProperty::PositionZ) {
                if (!pos) p = t.transform->LocalPosition();
                pos = true;
                p[k] = v;
            } else if (prop <= AnimProperty::EulerZ) {
                rot = true;
                t.euler[k] = v;
            } else if (prop <= AnimProperty::ScaleZ) {
                if (!scale) s = t.transform->LocalScale();
                scale = true;
                s[k] = v;
            } else if (prop <= AnimProperty::ColorA) {
                if (!colored) continue;
                if (!color) c = colored->Color();
                color = true;
                c[static_cast<int>(prop) - static_cast<int>(AnimProperty::ColorR)] = v;
            } else if (prop == AnimProperty::Sprite) {
                // Set only when the path differs, so a held key does not assign the same sprite
                // every frame.
                if (t.spriteOwner && sprites_[ch] && t.sprite->SpritePath() != *sprites_[ch]) t.sprite->SpritePath(*sprites_[ch]);
            } else if (prop == AnimProperty::Active) {
                const bool active = v >= 0.5f;
                if (object->ActiveSelf() != active) object->SetActive(active);
            }
        }
        if (pos) t.transform->LocalPosition(p);
        if (rot) t.transform->LocalEulerAngles(t.euler);
        if (scale) t.transform->LocalScale(s);
        if (color) colored->Color(c);
    }
}

void Animator::Dispatch() {
    if (pending_.empty()) return;
    const std::shared_ptr<const AnimatorController> keep = controller_;  // a handler may swap the controller
    // Taken out of the member first, so that a handler which replaces the controller, and so
    // clears pending_, does not disturb this loop.
    const std::vector<PendingEvent> events = std::move(pending_);
    pending_.clear();
    std::vector<Component*> components;
    for (const PendingEvent& pe : events) {
        components.clear();
        // The handlers work from a copied list, since one that adds a component could invalidate a
        // loop over the object's own list.
        for (const auto& c : Host().Components()) components.push_back(c.get());
        bool handled = false;
        for (Component* c : components) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
            if (!receiver || !c->IsActiveAndEnabled()) continue;
            // The call stands before the `||`, so every active receiver gets the event even when
            // an earlier one has handled it.
            GetRuntime().Guarded(*c, "OnAnimationEvent", [&] { handled = receiver->OnAnimationEvent(pe.event->name, pe.event->arg) || handled; });
        }
        if (!handled) Log::Debug("anim", "'" + Host().Name() + "': nobody handles the event " + pe.event->name);
    }
}

}  // namespace engine

/*
 * Turns a JSON document into an AnimatorController whose parts refer to one another by array index
 * instead of by name. Parse and Load both end in FromJson, which runs the loader over a new
 * controller and returns that controller even when the document was unusable. The loader reads
 * parameters, clips, states and transitions in that order, because later sections look up names
 * that earlier ones registered. A bad entry is skipped or falls back to a default while the rest
 * goes on loading. Times, values and key counts are limited here, before they are stored.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// Matches the whole name exactly, including case. An unknown name gives nullopt, which makes Clips
// drop the curve.
std::optional<AnimProperty> PropertyFromName(std::string_view name) {
    static const std::pair<std::string_view, AnimProperty> table[] = {
        {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
        {"position.z", AnimProperty::PositionZ}, {"rotation.x", AnimProperty::EulerX},
        {"rotation.y", AnimProperty::EulerY},    {"rotation.z", AnimProperty::EulerZ},
        {"scale.x", AnimProperty::ScaleX},       {"scale.y", AnimProperty::ScaleY},
        {"scale.z", AnimProperty::ScaleZ},       {"color.r", AnimProperty::ColorR},
        {"color.g", AnimProperty::ColorG},       {"color.b", AnimProperty::ColorB},
        {"color.a", AnimProperty::ColorA},       {"sprite", AnimProperty::Sprite},
        {"active", AnimProperty::Active},
    };
    for (const auto& [n, p] : table)
        if (n == name) return p;
    return std::nullopt;
}

// A value of the wrong type counts as absent, so callers see the fallback instead of an exception.
// With the default fallback, a missing key and an empty string look the same.
std::string Str(const json& object, const char* key, std::string fallback = {}) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Far beyond any value an animation needs, and well inside what a float and an int hold.
constexpr float MAX_VALUE = 1e6f;
// An hour of clip time: keys, events and lengths beyond it are data faults.
constexpr float MAX_SECONDS = 3600.0f;
// A loop shorter than a millisecond would pass thousands of loops a frame; such a clip counts as no length.
constexpr float MIN_LOOP_SECONDS = 1e-3f;
// Ours have a dozen keys; a curve of thousands only costs memory and time.
constexpr std::size_t MAX_KEYS = 1024;
// Applies to a state's speed in both directions, so negative speeds are accepted down to -100.
constexpr float MAX_SPEED = 100.0f;

// Reads as double and narrows only after limiting, so a huge JSON number never reaches the float
// conversion unchecked. A number written as a string, such as "3", counts as absent.
float Num(const json& object, const char* key, float fallback, float lo = -MAX_VALUE, float hi = MAX_VALUE) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? ClampToRange(it->get<double>(), lo, hi, fallback) : fallback;
}

// The caller must have checked that this is a number, since get<double> throws on a string or an
// object.
float Seconds(const json& number) { return ClampToRange(number.get<double>(), 0.0f, MAX_SECONDS, 0.0f); }

bool Flag(const json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Returns a reference into the document, so the document must outlive the loop over it. The static
// empty array gives a missing or mistyped list something lasting to refer to, and the loop then
// simply runs zero times.
const json& List(const json& document, const char* key) {
    static const json empty = json::array();
    const auto it = document.find(key);
    return it != document.end() && it->is_array() ? *it : empty;
}

}  // namespace

/// Turns a document into a controller, one section at a time, skipping what it cannot use.
class AnimatorControllerLoader {
public:
    AnimatorControllerLoader(AnimatorController& c) : c_(c) {}

    void Run(const json& doc) {
        if (!doc.is_object()) {
            Bad("the document is not a JSON object");
            return;
        }
        // The order matters: States resolves clip names and speed parameters, and Transitions
        // resolves state and parameter names. A section moved ahead of what it looks up would find
        // nothing and reject valid entries.
        Parameters(List(doc, "parameters"));
        Clips(List(doc, "clips"));
        States(List(doc, "states"));
        // The first accepted state is the default until a valid name replaces it; -1 means that
        // there are no states at all.
        c_.defaultState = c_.states.empty() ? -1 : 0;
        if (const std::string d = Str(doc, "defaultState"); !d.empty()) {
            if (const int s = c_.FindState(d); s >= 0) c_.defaultState = s;
            else Bad("default state '" + d + "' does not exist; the first state is used");
        }
        // Runs after every state has its index, so a transition may lead to a state listed later
        // than its source.
        Transitions(List(doc, "transitions"));
    }

private:
    void Bad(const std::string& what) { Log::Warning("anim", c_.source + ": " + what); }

    void Parameters(const json& list) {
        for (const json& p : list) {
            const std::string name = p.is_object() ? Str(p, "name") : std::string();
            // The first definition of a name wins. Rejecting empty names also means that looking
            // up an empty name always fails, which Condition relies on.
            if (name.empty() || c_.parameterIndex_.count(name)) {
                Bad("parameter without a name or defined twice: skipped");
                continue;
            }
            AnimatorParameter param;
            param.name = name;
            const std::string type = Str(p, "type");
            if (type == "bool") param.type = AnimatorParameterType::Bool;
            else if (type == "float") param.type = AnimatorParameterType::Float;
            else if (type == "int") param.type = AnimatorParameterType::Int;
            else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
            else {
                Bad("parameter '" + name + "' has an unknown type '" + type + "': skipped");
                continue;
            }
            // All three defaults come from the same key, whatever the declared type. For
            // "default": 2.5 the float is 2.5 and the int is 3, as lround rounds halves away from
            // zero; the bool stays false because 2.5 is not a boolean.
            param.defaultBool = Flag(p, "default", false);
            param.defaultFloat = Num(p, "default", 0.0f);
            param.defaultInt = static_cast<int>(std::lround(Num(p, "default", 0.0f)));
            // The index is taken before the push, so it equals the position the parameter is about
            // to get. Skipped entries use up no index.
            c_.parameterIndex_.emplace(name, static_cast<int>(c_.parameters.size()));
            c_.parameters.push_back(std::move(param));
        }
    }

    void Clips(const json& list) {
        // Lives across all clips, so curves with the same path and property share one channel. If
        // two clips both animate "color.a" of the same path, the second reuses the first one's
        // index.
        std::map<std::pair<std::string, AnimProperty>, int> channelOf;
        for (const json& j : list) {
            const std::string name = j.is_object() ? Str(j, "name") : std::string();
            if (name.empty() || c_.FindClip(name) >= 0) {
                Bad("clip without a name or defined twice: skipped");
                continue;
            }
            AnimationClip clip;
            clip.name = name;
            float last = 0.0f;
            for (const json& cj : List(j, "curves")) {
                AnimationCurve curve;
                std::optional<AnimProperty> property;
                if (cj.is_object()) property = PropertyFromName(Str(cj, "property"));
                if (!property) {
                    Bad("clip '" + name + "': a curve with a missing or unknown property: skipped");
                    continue;
                }
                const std::string path = Str(cj, "path");
                // Discrete properties step whatever the interpolation says; other properties step
                // only when it is "constant".
                curve.step = IsDiscrete(*property) || Str(cj, "interpolation") == "constant";
                Keys(name, *property, List(cj, "keys"), curve);
                if (curve.times.empty()) {
                    Bad("clip '" + name + "': the curve of '" + path + "' has no usable keys: skipped");
                    continue;
                }
                // Keys are sorted by now, so the last time is the curve's end. Events raise the
                // same maximum below, and it becomes the clip's length when none is given.
                last = std::max(last, curve.times.back());
                const auto key = std::make_pair(path, *property);
                auto it = channelOf.find(key);
                if (it == channelOf.end()) {
                    it = channelOf.emplace(key, static_cast<int>(c_.channels.size())).first;
                    c_.channels.push_back({path, *property});
                }
                // This index is provisional: SortChannels rewrites it once all clips are read.
                curve.channel = it->second;
                clip.curves.push_back(std::move(curve));
            }
            for (const json& ej : List(j, "events")) {
                // The checks must stay in this order: reading a missing key through operator[] on
                // a const object is undefined, so contains comes first.
                if (!ej.is_object() || !ej.contains("time") || !ej["time"].is_number() || Str(ej, "name").empty()) {
                    Bad("clip '" + name + "': an event without a time or a name: skipped");
                    continue;
                }
                AnimationEvent e{Seconds(ej["time"]), Str(ej, "name"), std::nullopt};
                // Only a whole number sets the argument. With 2.5 or a string the event is kept,
                // but without an argument.
                if (const auto a = ej.find("arg"); a != ej.end() && a->is_number_integer())
                    e.arg = static_cast<int>(Num(ej, "arg", 0.0f));
                last = std::max(last, e.time);
                clip.events.push_back(std::move(e));
            }
            // Events may be listed in any order; those with equal times keep their order from the
            // document.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            // The lower bound of -1 lets a negative length through, so the next line can treat it
            // as not given. With the last key at 0.5, an event at 0.8 and no length, the clip
            // lasts 0.8 seconds. An explicit 0 stays 0, and an explicit length may end before the
            // last key.
            clip.length = Num(j, "length", last, -1.0f, MAX_SECONDS);
            if (clip.length < 0.0f) clip.length = last;
            if (clip.length > 0.0f && clip.length < MIN_LOOP_SECONDS) {
                Bad("clip '" + name + "' is shorter than a millisecond; it counts as no length");
                clip.length = 0.0f;
            }
            c_.clips.push_back(std::move(clip));
        }
        // Must run after the last clip, since every curve's index is rewritten in one pass.
        SortChannels();
    }

    // Accepted keys are collected first and sorted afterwards, because the document may list them
    // out of order. Each accepted key adds one entry to either sprites or values and one to order,
    // so the stored position finds its value again. Keys [1, 5] and [0, 2] give order (1, #0), (0,
    // #1), which sorts into times 0, 1 and values 2, 5.
    void Keys(const std::string& clip, AnimProperty property, const json& keys, AnimationCurve& curve) {
        std::vector<std::pair<float, std::size_t>> order;
        std::vector<float> values;
        std::vector<std::string> sprites;
        for (const json& k : keys) {
            // Counts accepted keys only, so malformed ones do not use up the limit.
            if (order.size() == MAX_KEYS) {
                Bad("clip '" + clip + "': a curve of more than " + std::to_string(MAX_KEYS) + " keys; the rest are skipped");
                break;
            }
            // The array and size tests come before k[0] is read. A negative time drops the key
            // instead of moving it to 0.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || k[0].get<double>() < 0.0) {
                Bad("clip '" + clip + "': a key that is not [time, value]: skipped");
                continue;
            }
            const json& v = k[1];
            if (property == AnimProperty::Sprite) {
                if (!v.is_string()) {
                    Bad("clip '" + clip + "': a sprite key without an asset path: skipped");
                    continue;
                }
                sprites.push_back(v.get<std::string>());
            } else if (property == AnimProperty::Active && v.is_boolean()) {
                values.push_back(v.get<bool>() ? 1.0f : 0.0f);
            } else if (v.is_number()) {
                values.push_back(ClampToRange(v.get<double>(), -MAX_VALUE, MAX_VALUE, 0.0f));
            } else {
                Bad("clip '" + clip + "': a key whose value is not a number: skipped");
                continue;
            }
            // Reached only once the value is stored; a skip after this point would put order out
            // of step with values and sprites.
            order.emplace_back(Seconds(k[0]), order.size());
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [t, i] : order) {
            curve.times.push_back(t);
            if (property == AnimProperty::Sprite) curve.sprites.push_back(sprites[i]);
            else curve.values.push_back(values[i]);
        }
    }

    // Channels of one path next to each other lets the animator write each transform once.
    void SortChannels() {
        // Holds old indices in their new sequence; remap is the inverse, from old index to new.
        // Paths c, a, b give order 1, 2, 0 and remap 2, 0, 1, so a curve on old channel 0 moves to
        // channel 2.
        std::vector<int> order(c_.channels.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const auto& ca = c_.channels[a];
            const auto& cb = c_.channels[b];
            return ca.path != cb.path ? ca.path < cb.path : ca.property < cb.property;
        });
        std::vector<int> remap(order.size());
        std::vector<AnimationChannel> sorted;
        for (std::size_t i = 0; i < order.size(); ++i) {
            remap[order[i]] = static_cast<int>(i);
            sorted.push_back(c_.channels[order[i]]);
        }
        c_.channels = std::move(sorted);
        for (AnimationClip& clip : c_.clips)
            for (AnimationCurve& curve : clip.curves) curve.channel = remap[curve.channel];
    }

    void States(const json& list) {
        for (const json& j : list) {
            const std::string name = j.is_object() ? Str(j, "name") : std::string();
            if (name.empty() || c_.stateIndex_.count(name)) {
                Bad("state without a name or defined twice: skipped");
                continue;
            }
            AnimatorState s;
            s.name = name;
            s.tag = Str(j, "tag");
            if (const std::string clip = Str(j, "clip"); !clip.empty()) {
                s.clip = c_.FindClip(clip);
                // The state is kept with clip -1, so transitions to and from it still resolve.
                if (s.clip < 0) Bad("state '" + name + "' names a missing clip '" + clip + "'; it plays nothing");
            }
            s.speed = Num(j, "speed", 1.0f, -MAX_SPEED, MAX_SPEED);
            s.loop = Flag(j, "loop", false);
            if (const std::string sp = Str(j, "speedParameter"); !sp.empty()) {
                const int p = c_.FindParameter(sp);
                // The type is checked here because the state stores only the index. A parameter of
                // another kind leaves the state with its fixed speed.
                if (p >= 0 && c_.parameters[p].type == AnimatorParameterType::Float) s.speedParameter = p;
                else Bad("state '" + name + "': speed parameter '" + sp + "' is not a float parameter; ignored");
            }
            c_.stateIndex_.emplace(name, static_cast<int>(c_.states.size()));
            c_.states.push_back(std::move(s));
        }
    }

    std::optional<AnimatorCondition> Condition(const json& j, const std::string& where) {
        const std::string name = j.is_object() ? Str(j, "parameter") : std::string();
        const int p = c_.FindParameter(name);
        // Also catches a condition that is not an object, since its name is then empty and no
        // parameter has an empty name.
        if (p < 0) {
            Bad(where + ": condition on an unknown parameter '" + name + "'");
            return std::nullopt;
        }
        const AnimatorParameterType type = c_.parameters[p].type;
        // The mode here is only a starting value: each accepted branch below sets it, and the last
        // one rejects the condition.
        AnimatorCondition c{p, AnimatorConditionMode::True, Num(j, "value", 0.0f)};
        const std::string mode = Str(j, "mode");
        using M = AnimatorConditionMode;
        using T = AnimatorParameterType;
        // Triggers and bools may leave the mode out; float and int parameters must name a
        // comparison.
        if (type == T::Trigger && (mode.empty() || mode == "trigger" || mode == "true")) c.mode = M::Trigger;
        else if (type == T::Bool && (mode.empty() || mode == "true")) c.mode = M::True;
        else if (type == T::Bool && mode == "false") c.mode = M::False;
        else if ((type == T::Float || type == T::Int) && mode == "greater") c.mode = M::Greater;
        else if ((type == T::Float || type == T::Int) && mode == "less") c.mode = M::Less;
        else if ((type == T::Float || type == T::Int) && mode == "equals") c.mode = M::Equals;
        else if ((type == T::Float || type == T::Int) && mode == "notEquals") c.mode = M::NotEquals;
        else {
            Bad(where + ": mode '" + mode + "' does not fit parameter '" + name + "'");
            return std::nullopt;
        }
        return c;
    }

    void Transitions(const json& list) {
        for (const json& j : list) {
            const std::string from = j.is_object() ? Str(j, "from") : std::string();
            const std::string to = j.is_object() ? Str(j, "to") : std::string();
            const std::string where = "transition '" + from + "' -> '" + to + "'";
            // Here -1 stands for both "any" and an unknown state, so the check below compares the
            // name too. Past that check, a negative source can only mean "any".
            const int source = from == "any" ? -1 : c_.FindState(from);
            AnimatorTransition t;
            t.to = c_.FindState(to);
            if ((from != "any" && source < 0) || t.to < 0) {
                Bad(where + ": unknown state; skipped");
                continue;
            }
            bool ok = true;
            for (const json& cj : List(j, "conditions")) {
                const auto c = Condition(cj, where);
                // One bad condition drops the whole transition, because without it the transition
                // could fire when it should not. The loop still goes on, so every bad condition is
                // logged.
                if (!c) ok = false;
                else t.conditions.push_back(*c);
            }
            // Left unset unless a number is given, which keeps "no exit time" distinct from an
            // exit time of 0.
            if (const auto e = j.find("exitTime"); e != j.end() && e->is_number()) t.exitTime = Num(j, "exitTime", 0.0f, 0.0f, MAX_VALUE);
            t.duration = Num(j, "duration", 0.0f, 0.0f, MAX_SECONDS);
            t.canTransitionToSelf = Flag(j, "canTransitionToSelf", false);
            // An exit time alone is enough, and so are conditions alone. With neither, nothing
            // would say when to leave the state.
            if (!ok || (t.conditions.empty() && !t.exitTime)) {
                Bad(where + (ok ? ": neither conditions nor an exit time; skipped" : ": skipped"));
                continue;
            }
            if (source < 0) c_.anyStateTransitions.push_back(std::move(t));
            else c_.states[source].transitions.push_back(std::move(t));
        }
    }

    AnimatorController& c_;
};

int AnimatorController::FindParameter(std::string_view name) const {
    const auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindState(std::string_view name) const {
    const auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

// A linear search that is also used while clips are being loaded, so it sees those accepted so
// far. The result is an index into clips, or -1.
int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// Never returns null. If reading throws, the error is logged and the controller keeps whatever was
// loaded before that point.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& document, std::string_view source) {
    auto controller = std::make_shared<AnimatorController>();
    // Set before the loader runs, because each warning starts with it.
    controller->source = std::string(source);
    try {
        AnimatorControllerLoader(*controller).Run(document);
    } catch (const std::exception& e) {
        Log::Error("anim", controller->source + ": unreadable (" + e.what() + ")");
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source) {
    // With exceptions turned off, bad text yields a discarded value, which is replaced by an empty
    // object. The result is a controller without states and a defaultState of -1.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("anim", std::string(source) + ": not valid JSON; no animation");
        document = json::object();
    }
    return FromJson(document, source);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const Assets& assets, std::string_view assetPath) {
    const std::optional<json> document = assets.ReadJson(assetPath);
    // A document that could not be read becomes an empty object, so callers get an empty
    // controller instead of null.
    return FromJson(document ? *document : json::object(), assetPath);
}

}  // namespace engine

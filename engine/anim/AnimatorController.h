#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Assets;

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;   // bool (triggers always start unset)
    float defaultFloat = 0.0f;  // float
    int defaultInt = 0;         // int
};

enum class AnimatorConditionMode { True, False, Greater, Less, Equals, NotEquals, Trigger };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;  // float and int comparisons
};

struct AnimatorTransition {
    int to = -1;
    std::vector<AnimatorCondition> conditions;  // all must hold
    /// Normalised time of the source state from which the transition may fire (1 = end of the first loop).
    std::optional<float> exitTime;
    /// Seconds of cross-fade; 0 cuts.
    float duration = 0.0f;
    /// Any-state transitions only: may it re-enter the state it leads to?
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    int clip = -1;  // none: the state holds whatever pose it finds
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying speed
    bool loop = false;
    std::vector<AnimatorTransition> transitions;  // checked in order
};

/// One animated property of one child object, shared by every clip that keys it.
struct AnimationChannel {
    std::string path;  // slash-separated from the animator's object; "" = the object itself
    AnimProperty property = AnimProperty::PositionX;
};

/// The immutable data of an animation controller, loaded from JSON and shared by every Animator
/// that uses it. The file format (assets/anim/<name>.json):
///
///   {
///     "parameters": [ {"name": "Open", "type": "bool" | "float" | "int" | "trigger", "default": false} ],
///     "clips": [ {
///         "name": "Opening",
///         "length": 0.4,                      // seconds; defaults to the last key or event
///         "curves": [ {
///             "path": "Frame/Title",          // child path; "" or absent = the animator's object
///             "property": "position.x",       // position.x|y|z, rotation.x|y|z (local euler, degrees),
///                                             // scale.x|y|z, color.r|g|b|a, sprite, active
///             "interpolation": "linear",      // or "constant"; sprite and active are always constant
///             "keys": [[0, 0.0], [0.4, 1.0]]  // [time, value]: number, or asset path (sprite), or bool (active)
///         } ],
///         "events": [ {"time": 0.2, "name": "OnStep", "arg": 2} ]   // arg optional
///     } ],
///     "states": [ {"name": "Open", "tag": "", "clip": "Opening", "speed": 1, "speedParameter": "", "loop": false} ],
///     "defaultState": "Closed",               // defaults to the first state
///     "transitions": [ {
///         "from": "Closed",                   // a state name, or "any"
///         "to": "Open",
///         "conditions": [ {"parameter": "Open", "mode": "true"} ],
///                                             // mode: true|false (bool), greater|less|equals|notEquals
///                                             // with "value" (float, int), trigger (default for triggers)
///         "exitTime": 0.9,                    // optional, normalised time of the source state
///         "duration": 0.1,                    // optional, seconds of cross-fade
///         "canTransitionToSelf": false        // optional, any-state only
///     } ]
///   }
///
/// Any-state transitions are checked before the current state's own, each list in file order; the
/// first whose conditions hold fires and consumes the triggers it tested. A bad entry (unknown
/// state, parameter or property, malformed key) is logged and skipped; the rest still loads.
/// Numbers are held to sane ranges, and a curve keeps at most its first thousand keys.
class AnimatorController {
public:
    std::string source;  // file or label, for log lines
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<AnimationChannel> channels;  // sorted by path, so a path's channels are adjacent
    int defaultState = -1;

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;

    /// Builds a controller from a parsed document; never throws, logs what it skips.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& document, std::string_view source);
    /// Parses JSON text; a syntax error is logged and gives an empty controller.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string_view source);
    /// Reads an asset; a missing or broken file is logged and gives an empty controller.
    static std::shared_ptr<const AnimatorController> Load(const Assets& assets, std::string_view assetPath);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndex_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> stateIndex_;
    friend class AnimatorControllerLoader;
};

}  // namespace engine

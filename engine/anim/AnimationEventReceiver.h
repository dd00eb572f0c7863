#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Implemented by components that react to animation events. The animator calls every component
/// of its own object that implements it when a clip passes an event's time.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// `name` is the operation the clip names, `arg` its optional int argument.
    /// Returns true when this component knows the operation.
    virtual bool OnAnimationEvent(std::string_view name, std::optional<int> arg) = 0;
};

}  // namespace engine

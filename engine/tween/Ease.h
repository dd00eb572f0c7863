#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// Robert Penner's easing curves. Every curve maps 0 to 0 and 1 to 1 exactly.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// Every ease, in declaration order (for tables and data files).
inline constexpr std::array<Ease, 31> ALL_EASES = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

/// The default ease of every tween.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The eased value for t in 0..1 (clamped); back and elastic overshoot in between.
float EaseValue(Ease ease, float t);
/// "OutBack" and so on, as written in the enumeration.
std::string_view EaseName(Ease ease);
/// The ease of that name, or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine

#pragma once
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"

namespace e2e {

/// The script lines that answer the parental gate on a screen of `screen` pixels: from the
/// gate's "asked" trace line, its digits tapped in order from `t`, a tap every `apart` seconds;
/// or (not `right`) a wrong first digit.
inline std::vector<nlohmann::json> AnswerTheGate(const nlohmann::json& asked, double t, bool right = true, glm::vec2 screen = {1280, 720},
                                                 double apart = 0.2) {
    // The gate's canvas shows the whole of 1280x720 units, scaled by the narrow side.
    const float scale = std::min(screen.x / 1280.0f, screen.y / 720.0f);
    std::vector<int> digits = asked.at("digits");
    if (!right) digits = {(digits.at(0) + 1) % ParentalGate::KEYS};
    std::vector<nlohmann::json> taps;
    for (const int digit : digits) {
        const glm::vec2 key = ParentalGateView::KeyOffset(digit);
        const double x = 0.5 + key.x * scale / screen.x, y = 0.5 + key.y * scale / screen.y;
        taps.push_back({{"t", t}, {"touch", "down"}, {"x", x}, {"y", y}});
        taps.push_back({{"t", t + 0.05}, {"touch", "up"}, {"x", x}, {"y", y}});
        t += apart;
    }
    return taps;
}

}  // namespace e2e

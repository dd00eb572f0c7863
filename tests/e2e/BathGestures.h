#pragma once
#include <cmath>
#include <nlohmann/json.hpp>

#include "e2e/VisitTrace.h"

/// The bath's gestures, for the visits that bathe him.
namespace e2e::bath {

/// Screen fractions (y up) of a place on the bath's stage: 12.8 x 7.2 world units around the
/// middle of the screen.
constexpr double X(double x) { return (x + 6.4) / 12.8; }
constexpr double Y(double y) { return (y + 3.6) / 7.2; }

/// The soap on the rim tapped forward at `t`, then rubbed over every bubble's place on him.
inline void SoapAllOver(nlohmann::json& s, double t) {
    // In his figure's units (he is drawn 1.5 times that, from his feet at y -4.3).
    constexpr double BUBBLES[][2] = {{0.0, 4.3},    {-0.6, 4.2},   {0.6, 4.2},    {-1.05, 3.9}, {1.05, 3.9},  {-1.3, 3.35}, {1.3, 3.35},
                                     {-1.25, 2.8},  {1.25, 2.8},   {-0.75, 2.5},  {0.75, 2.5},  {-0.3, 2.35}, {0.3, 2.35},  {0.0, 2.1},
                                     {-0.95, 2.15}, {0.95, 2.15},  {-0.55, 1.95}, {0.55, 1.95}, {-1.35, 2.0}, {1.35, 2.0}};
    const double soap[2] = {X(-3.45), Y(-0.88)}, rim[2] = {X(-2.6), Y(0.2)}, off[2] = {X(0.0), Y(-1.4)};
    Tap(s, t, soap);
    double at = t + 1.5;
    s.push_back(Touch(at, "down", rim));
    for (const auto& spot : BUBBLES) {
        const double on[2] = {X(1.5 * spot[0]), Y(-4.3 + 1.5 * spot[1])};
        s.push_back(Touch(at += 0.15, "move", on));
    }
    s.push_back(Touch(at + 0.3, "up", off));
}

/// The shower picked off its hook and swept over his head from `from` to `until` seconds.
inline void Shower(nlohmann::json& s, double from, double until) {
    const double hook[2] = {X(2.85), Y(1.3)}, above[2] = {X(0.0), Y(2.8)};
    s.push_back(Touch(from, "down", hook));
    int i = 0;
    for (double t = from + 0.1; t < until; t += 0.1, ++i) {
        const double over[2] = {X(1.8 * std::sin(i * 0.12)), Y(2.8)};
        s.push_back(Touch(t, "move", over));
    }
    s.push_back(Touch(until, "up", above));
}

}  // namespace e2e::bath

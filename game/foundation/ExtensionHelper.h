#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <span>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace engine {
class RectTransform;
}

/// Small helpers used all over the game: safe calls of optional callbacks, delayed calls,
/// a shuffle and a one-row layout.
class ExtensionHelper {
public:
    /// Raises a scene-configured event (an event without listeners does nothing).
    static void MyInvoke(const engine::Event<>& event) { event.Raise(); }
    static void MyInvoke(const std::function<void()>& act) {
        if (act) act();
    }
    static void MyInvoke(const std::function<void(glm::vec3)>& act, glm::vec3 position) {
        if (act) act(position);
    }
    /// With the touched world object as well.
    template <class W>
    static void MyInvoke(const std::function<void(glm::vec3, W*)>& act, glm::vec3 position, W* object) {
        if (act) act(position, object);
    }

    /// On `caller`, waits for the end of the frame `i` times, then calls `act` (0: at once).
    /// The wait dies with `caller`.
    static void WaitForEndOfFrameCaller(engine::Component& caller, std::function<void()> act, int i);
    /// On `caller`, waits `i` seconds of game time, then calls `act`.
    static void WaitForSecondsCaller(engine::Component& caller, std::function<void()> act, float i);

    /// Shuffles in place: every order equally likely, drawn from the runtime's seeded generator.
    template <class T>
    static void Shuffle(std::span<T> value) {
        const int n = static_cast<int>(value.size());
        engine::Random& random = engine::Runtime::Current().GetRandom();
        for (int i = 0; i < n; ++i) {
            const int j = random.Range(i, n);
            std::swap(value[static_cast<std::size_t>(i)], value[static_cast<std::size_t>(j)]);
        }
    }

    /// Lays the active interface rectangles under `parent` out in one row, centred, `minGap`
    /// apart, widening the parent when they do not fit.
    static void AlignItems(engine::RectTransform& parent, float minGap);
};

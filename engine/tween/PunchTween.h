#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/TweenCore.h"

namespace engine {

/// Shakes a vector value away from where it was and back: a swing towards `strength`, then
/// `vibrato` ever smaller swings; `elasticity` (0..1) is how far it swings past the start on the
/// way back. Ends exactly on the start value.
class PunchTween : public TweenCore {
public:
    std::function<glm::vec3()> getter;
    std::function<void(glm::vec3)> setter;
    glm::vec3 strength{0.0f};
    int vibrato = 10;
    float elasticity = 1.0f;

    /// The offset from the start value at fraction f of the punch (0 at both ends).
    glm::vec3 Offset(float f) const;

protected:
    void Startup() override;
    void Render(double pos, int loop) override;

private:
    glm::vec3 start_{0.0f};
};

}  // namespace engine

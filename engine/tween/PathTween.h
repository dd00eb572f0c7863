#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

/// How a path joins its points.
enum class PathType {
    Linear,      // straight lines
    CatmullRom,  // a smooth curve through every point
};

/// Moves a position from where it is through a list of points, at an even speed along the path.
class PathTween : public TweenCore {
public:
    std::function<glm::vec3()> getter;
    std::function<void(glm::vec3)> setter;
    std::vector<glm::vec3> waypoints;
    PathType type = PathType::Linear;

    /// The point at fraction 0..1 of the path's length (valid once started).
    glm::vec3 PointAt(float fraction) const;

protected:
    void Startup() override;
    void Render(double pos, int loop) override;

private:
    glm::vec3 Curve(float u) const;

    std::vector<glm::vec3> points_;
    std::vector<float> sampleU_;       // curve parameter of each sample, 0..segments
    std::vector<float> sampleLength_;  // path length up to each sample
};

}  // namespace engine

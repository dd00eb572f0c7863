#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// How an emitter makes its particles, as written in assets/particles/*.json:
/// {"rate": 10, "burst": 0, "lifetime": 1.2, "speed": [1.5, 3], "spread": 60, "gravity": 2,
///  "size": [0.25, 0.05], "color": [[1,1,0.6,1], [1,0.7,0.2,0]], "sprite": "art/ui/sparkle.svg",
///  "spin": 180, "maxParticles": 200}
/// Units: world units, seconds, degrees. Missing or wrong-typed fields keep their defaults;
/// numbers are held to sane ranges (counts to 2000 at most).
struct ParticleEmitterDesc {
    /// Particles a second while playing.
    float rate = 10.0f;
    /// Particles emitted at once when playing starts.
    int burst = 0;
    float lifetime = 1.0f;
    /// Start speed, picked between the two.
    glm::vec2 speed{1.0f, 2.0f};
    /// Width of the cone around the emitter's up direction; 360 sprays all round.
    float spread = 360.0f;
    /// Pull downwards, world units per second squared.
    float gravity = 0.0f;
    /// Size (world units) at birth and at death.
    glm::vec2 size{0.2f, 0.2f};
    /// Colour (tint, alpha included) at birth and at death.
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    /// Asset path of the picture; empty draws soft round dots.
    std::string sprite;
    /// Largest turn a second, picked between -spin and spin.
    float spin = 0.0f;
    int maxParticles = 200;
    int sortingOrder = 100;

    /// The description in a JSON object (missing fields keep defaults).
    static ParticleEmitterDesc FromJson(const nlohmann::json& json);
    /// The description in an asset; the defaults, with a log line, when it is missing or broken.
    static ParticleEmitterDesc Load(const Assets& assets, std::string_view assetPath);
};

}  // namespace engine

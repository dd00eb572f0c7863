/*
 * Turns a JSON description of an emitter into a settings value. Load reads the asset and hands a
 * JSON object to FromJson, which starts from the struct's defaults and replaces a field only where
 * its key is present. Small readers check each value's type and hold numbers to a range, with the
 * default as the fallback. Nothing is kept between calls.
 */
#include "engine/render/ParticleEmitterDesc.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Far beyond any effect we draw; keeps every product and cast finite.
constexpr float MAX_VALUE = 1e4f;
// A burst or a pool larger than this would stall a frame and fill the memory.
constexpr int MAX_PARTICLES = 2000;
// World units: a particle as wide as ten screens is already a fault.
constexpr float MAX_SIZE = 100.0f;

float Number(const nlohmann::json& j, float fallback, float lo = -MAX_VALUE, float hi = MAX_VALUE) {
    return j.is_number() ? ClampToRange(j.get<double>(), lo, hi, fallback) : fallback;
}
glm::vec2 Pair(const nlohmann::json& j, glm::vec2 fallback, float lo, float hi) {
    // A single number fills both ends: "speed": 3 gives {3, 3}.
    if (j.is_number()) return glm::vec2(Number(j, fallback.x, lo, hi));
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return {Number(j[0], fallback.x, lo, hi), Number(j[1], fallback.y, lo, hi)};
    return fallback;
}
// Three numbers leave alpha at 1. An entry that is not a number becomes 1, not the fallback's
// channel: ["x", 0.5, 0] gives (1, 0.5, 0, 1). The size check also keeps the index within the four
// channels.
glm::vec4 Colour(const nlohmann::json& j, glm::vec4 fallback) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return fallback;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < j.size(); ++i) c[static_cast<int>(i)] = Number(j[i], 1.0f, 0.0f, 1.0f);
    return c;
}
}  // namespace

ParticleEmitterDesc ParticleEmitterDesc::FromJson(const nlohmann::json& j) {
    ParticleEmitterDesc d;
    if (!j.is_object()) return d;
    // The key is tested first because operator[] on a const JSON object must not be given a
    // missing key.
    auto number = [&](const char* key, float fallback, float lo = -MAX_VALUE, float hi = MAX_VALUE) {
        return j.contains(key) ? Number(j[key], fallback, lo, hi) : fallback;
    };
    // Read as double, so a huge count meets the range before it becomes an int.
    auto count = [&](const char* key, int fallback, int lo, int hi) {
        return j.contains(key) && j[key].is_number() ? ClampToRange(j[key].get<double>(), lo, hi, fallback) : fallback;
    };
    d.rate = number("rate", d.rate, 0.0f, static_cast<float>(MAX_PARTICLES));
    d.burst = count("burst", d.burst, 0, MAX_PARTICLES);
    d.lifetime = number("lifetime", d.lifetime, 0.0f, 60.0f);
    if (j.contains("speed")) d.speed = Pair(j["speed"], d.speed, -MAX_VALUE, MAX_VALUE);
    d.spread = number("spread", d.spread);
    d.gravity = number("gravity", d.gravity);
    if (j.contains("size")) d.size = Pair(j["size"], d.size, 0.0f, MAX_SIZE);
    // The first element decides: an array there means a birth and death pair, as in [[1,1,0.6,1],
    // [1,0.7,0.2,0]], while a number means one colour.
    if (j.contains("color") && j["color"].is_array() && j["color"].size() == 2 && j["color"][0].is_array()) {
        d.colorStart = Colour(j["color"][0], d.colorStart);
        d.colorEnd = Colour(j["color"][1], d.colorEnd);
    } else if (j.contains("color")) {
        d.colorStart = Colour(j["color"], d.colorStart);
        // One colour fades out: the end keeps its red, green and blue with alpha 0.
        d.colorEnd = {d.colorStart.r, d.colorStart.g, d.colorStart.b, 0.0f};
    }
    if (j.contains("sprite") && j["sprite"].is_string()) d.sprite = j["sprite"].get<std::string>();
    d.spin = number("spin", d.spin);
    d.maxParticles = count("maxParticles", d.maxParticles, 0, MAX_PARTICLES);
    d.sortingOrder = count("sortingOrder", d.sortingOrder, -30000, 30000);
    return d;
}

ParticleEmitterDesc ParticleEmitterDesc::Load(const Assets& assets, std::string_view assetPath) {
    const std::optional<nlohmann::json> j = assets.ReadJson(assetPath);
    if (!j) return {};
    if (!j->is_object()) {
        Log::Warning("particles", std::string(assetPath) + " is not a JSON object; using the defaults");
        return {};
    }
    return FromJson(*j);
}

}  // namespace engine

#include "engine/render/ParticleEmitterDesc.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
glm::vec2 Pair(const nlohmann::json& j, glm::vec2 fallback) {
    if (j.is_number()) return glm::vec2(j.get<float>());
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) return {j[0].get<float>(), j[1].get<float>()};
    return fallback;
}
glm::vec4 Colour(const nlohmann::json& j, glm::vec4 fallback) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return fallback;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < j.size(); ++i)
        if (j[i].is_number()) c[static_cast<int>(i)] = j[i].get<float>();
    return c;
}
}  // namespace

ParticleEmitterDesc ParticleEmitterDesc::FromJson(const nlohmann::json& j) {
    ParticleEmitterDesc d;
    if (!j.is_object()) return d;
    auto number = [&](const char* key, float fallback) {
        return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
    };
    d.rate = number("rate", d.rate);
    d.burst = static_cast<int>(number("burst", static_cast<float>(d.burst)));
    d.lifetime = number("lifetime", d.lifetime);
    if (j.contains("speed")) d.speed = Pair(j["speed"], d.speed);
    d.spread = number("spread", d.spread);
    d.gravity = number("gravity", d.gravity);
    if (j.contains("size")) d.size = Pair(j["size"], d.size);
    if (j.contains("color") && j["color"].is_array() && j["color"].size() == 2 && j["color"][0].is_array()) {
        d.colorStart = Colour(j["color"][0], d.colorStart);
        d.colorEnd = Colour(j["color"][1], d.colorEnd);
    } else if (j.contains("color")) {
        d.colorStart = Colour(j["color"], d.colorStart);
        d.colorEnd = {d.colorStart.r, d.colorStart.g, d.colorStart.b, 0.0f};
    }
    if (j.contains("sprite") && j["sprite"].is_string()) d.sprite = j["sprite"].get<std::string>();
    d.spin = number("spin", d.spin);
    d.maxParticles = static_cast<int>(number("maxParticles", static_cast<float>(d.maxParticles)));
    d.sortingOrder = static_cast<int>(number("sortingOrder", static_cast<float>(d.sortingOrder)));
    return d;
}

ParticleEmitterDesc ParticleEmitterDesc::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Warning("particles", "no emitter file " + file.string() + "; using the defaults");
        return {};
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("particles", "emitter file " + file.string() + " is not a JSON object; using the defaults");
        return {};
    }
    return FromJson(j);
}

}  // namespace engine

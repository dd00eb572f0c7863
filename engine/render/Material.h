#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// How a renderer draws its picture: a main texture (overrides the sprite when set, e.g. a
/// photo), a tint, a texture offset (scrolls the picture, wrapping) and named floats that
/// effects and animations read and write ("_Blend").
struct Material {
    std::shared_ptr<Texture> mainTexture;
    glm::vec4 color{1.0f};
    /// In picture widths/heights; 0.5 shows the picture shifted by half, wrapped around.
    glm::vec2 mainTextureOffset{0.0f};
    std::map<std::string, float, std::less<>> floats;

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    /// 0 when the float was never set.
    float GetFloat(std::string_view name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }
};

}  // namespace engine

#pragma once
#include <string>

namespace engine {

/// Anything that shows a picture that can be exchanged by its asset path (e.g. "art/boy/head.svg").
/// Animation sprite channels work through it.
class SpriteSwappable {
public:
    virtual ~SpriteSwappable() = default;
    virtual const std::string& SpritePath() const = 0;
    virtual void SpritePath(const std::string& assetPath) = 0;
};

}  // namespace engine

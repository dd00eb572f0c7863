#pragma once
#include <glm/mat2x2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/render/Painter.h"
#include "engine/render/StillWorld.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Camera;
class Runtime;

/// Something drawn over the world after it (the interface canvases).
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void DrawLayer(Painter& painter) = 0;
};

/// Draws each frame (FramePhase::Render): clears to the main camera's background colour,
/// draws the world (sorting order, then hierarchy order), then the screen layers. Never
/// presents: the app does, after screenshots. Without a platform renderer it draws nothing.
class RenderSystem : public System {
public:
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;

    void Step(FramePhase phase) override;

    /// The render system of the current runtime; nullptr when none is installed.
    static RenderSystem* Find();

    /// Multiplies the colour of every world sprite (default white).
    glm::vec4 AmbientLight() const { return ambient_; }
    void AmbientLight(glm::vec4 rgba) { ambient_ = rgba; }

    TextureCache& Textures() { return textures_; }
    /// TextureCache::PrepareTurned on this platform's renderer; false without one.
    bool PrepareTurned(const std::string& assetPath, const glm::mat2& uvToScreen);
    /// Layers draw in the order they were added.
    void AddLayer(ScreenLayer* layer);
    void RemoveLayer(ScreenLayer* layer);

    /// What has been drawn this frame so far (the whole last frame once rendering is over);
    /// nothing without a renderer.
    std::optional<PixelImage> ReadScreen() const;
    /// The same, as a texture that images and sprites can show (e.g. a photo).
    std::shared_ptr<Texture> CaptureScreen() const;

    /// World drawables drawn by the last frame (tests, benchmarks).
    int LastWorldDrawCount() const { return lastWorldDraws_; }
    /// Of those, the ones drawn again rather than taken from the kept still world.
    int LastWorldRedrawCount() const { return lastWorldRedraws_; }

    /// Draws one frame now (the Render phase calls this).
    void Render();

    /// Bytes kept of the world's unchanging first drawables (the software target only).
    std::size_t StillWorldBytes() const { return stillWorld_.Bytes(); }

private:
    /// Clears and draws the world, starting from the kept still world when it still holds.
    void DrawWorld(Painter& painter, SDL_Renderer* renderer, SDL_Surface* target, const Camera* camera);

    Runtime& runtime_;
    TextureCache textures_;
    glm::vec4 ambient_{1.0f};
    std::vector<ScreenLayer*> layers_;
    int lastWorldDraws_ = 0;
    int lastWorldRedraws_ = 0;
    StillWorld stillWorld_;
    std::vector<std::uint64_t> previousKeys_;
    Subscription sceneLoaded_;
};

/// Static access to the current runtime's render settings, for game code.
class RenderSettings {
public:
    static glm::vec4 AmbientLight();
    static void AmbientLight(glm::vec4 rgba);
};

}  // namespace engine

/*
 * Draws a frame in the Render phase: the world first, then the screen layers over it, all through
 * one Painter made for that frame. The world's drawables are gathered from the scenes and sorted.
 * With a software target, the leading ones that have not changed are put back from a kept picture
 * instead of being drawn again. Running keys, compared with those of the previous frame, decide
 * how far that picture may reach. The screen can also be read back as pixels or as a texture.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawKey.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime), textures_(runtime.GetAssets()) {
    sceneLoaded_ = runtime.GetScenes().SceneLoaded.Subscribe([this](const std::string&) { textures_.SceneChanged(); });
}
// The handler captures `this`, so it must not outlive the system.
RenderSystem::~RenderSystem() { runtime_.GetScenes().SceneLoaded.Unsubscribe(sceneLoaded_); }

RenderSystem* RenderSystem::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Render) Render();
}

// Adding a layer again keeps its first place. The list does not own its layers, so one must be
// removed before it is destroyed.
void RenderSystem::AddLayer(ScreenLayer* layer) {
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
}

void RenderSystem::RemoveLayer(ScreenLayer* layer) { std::erase(layers_, layer); }

namespace {

struct Drawn {
    int order;
    std::size_t sequence;
    WorldDrawable* drawable;
};

// Walks depth first, parents before children, so at equal sorting orders a child is drawn over its
// parent. An inactive object hides its whole subtree, while a disabled component drops only
// itself.
void Collect(const GameObject& object, std::vector<Drawn>& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled() || component->IsBeingDestroyed()) continue;
        if (auto* d = dynamic_cast<WorldDrawable*>(component.get())) out.push_back({d->SortingOrder(), out.size(), d});
    }
    for (const Transform* child : object.transform.Children()) Collect(child->Owner(), out);
}

}  // namespace

namespace {

// The background is always opaque, whatever the camera's alpha, and black without a camera.
// Channels round to nearest: 0.5 becomes 128. Leaves the renderer in blend mode for the drawing
// that follows.
void Clear(SDL_Renderer* renderer, const Camera* camera) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const glm::vec4 bg = camera ? glm::clamp(camera->backgroundColor, 0.0f, 1.0f) : glm::vec4(0, 0, 0, 1);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(bg.r * 255.0f + 0.5f), static_cast<Uint8>(bg.g * 255.0f + 0.5f),
                           static_cast<Uint8>(bg.b * 255.0f + 0.5f), 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

/// What every world drawing shares: the view, the light, the background and the screen.
std::uint64_t ViewKey(const Camera& camera, const glm::vec4& ambient, glm::ivec2 screen) {
    return DrawKey().Add(camera.HostTransform().LocalToWorld()).Add(camera.orthographicSize).Add(camera.backgroundColor).Add(ambient).Add(screen).Value();
}

}  // namespace

void RenderSystem::DrawWorld(Painter& painter, SDL_Renderer* renderer, SDL_Surface* target, const Camera* camera) {
    // Kept between frames for its capacity only; the contents are rebuilt each time.
    thread_local std::vector<Drawn> drawn;
    drawn.clear();
    // Without a camera the list stays empty, so the camera is never dereferenced in the drawing
    // loop. Persistent objects come first and so lie under the active scene's at equal orders.
    if (camera)
        for (Scene* scene : {&runtime_.GetScenes().PersistentScene(), &runtime_.GetScenes().ActiveScene()})
            for (const GameObject* root : scene->RootObjects()) Collect(*root, drawn);
    // Must be stable: equal orders keep the hierarchy order they were collected in.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
    lastWorldDraws_ = static_cast<int>(drawn.size());

    // The keys of the first drawables that have one, each folded with all before it.
    thread_local std::vector<std::uint64_t> keys;
    keys.clear();
    // Without a target the keys stay empty, so `unchanged` is 0 and the loop below never takes a
    // picture from a null target.
    if (camera && target) {
        // Starting from the view makes a moved camera or a changed light alter every key.
        std::uint64_t running = ViewKey(*camera, ambient_, painter.ScreenSize());
        for (const Drawn& d : drawn) {
            const std::optional<std::uint64_t> key = d.drawable->StillKey();
            // Whatever follows a drawable without a key has to be drawn over it afresh, so the run
            // ends here.
            if (!key) break;
            keys.push_back(running = DrawKey().Add(running).Add(*key).Value());
        }
    }
    // Unchanged since the last frame: worth keeping once drawn.
    std::size_t unchanged = 0;
    while (unchanged < keys.size() && unchanged < previousKeys_.size() && keys[unchanged] == previousKeys_[unchanged]) ++unchanged;
    // Replaced only after the comparison above, which needs last frame's keys.
    previousKeys_ = keys;

    std::size_t start = 0;
    if (stillWorld_.Fits(target, keys) || stillWorld_.FallBack(target, keys)) {
        stillWorld_.RestoreTo(*renderer, *target);
        start = stillWorld_.Drawables();
        painter.NoteDrawnAreas(stillWorld_.DrawnOver());
    } else {
        // No kept picture can be used, so everything is drawn again from the background up.
        Clear(renderer, camera);
        stillWorld_.NotUnder();
        painter.NoteDrawnAreas(nullptr);
    }
    // With 10 drawables, a start of 4 and 7 unchanged, 4 to 6 are drawn, the picture is taken,
    // then 7 to 9 follow. If the unchanged run reaches no further than the start, the index lies
    // past the loop's end and nothing is taken.
    const std::size_t keepAt = unchanged > start ? unchanged : drawn.size() + 1;
    // Runs one step past the last drawable, so a picture can still be taken when all of them are
    // unchanged.
    for (std::size_t i = start; i <= drawn.size(); ++i) {
        // A picture that stood in for one not yet made is not kept.
        if (i == keepAt && !textures_.TurnedShareSpent()) {
            // Taken before drawable `i` is drawn, so it holds exactly the ones before it. Areas
            // noted from here on are those drawn over it.
            stillWorld_.Take(*renderer, *target, keys, i);
            painter.NoteDrawnAreas(stillWorld_.DrawnOver());
        }
        if (i < drawn.size()) drawn[i].drawable->DrawWorld(painter, *camera, ambient_);
    }
    // The minimum keeps the unsigned subtraction from wrapping if `start` exceeds the list.
    lastWorldRedraws_ = static_cast<int>(drawn.size() - std::min(start, drawn.size()));
}

void RenderSystem::Render() {
    Platform* platform = runtime_.GetPlatform();
    SDL_Renderer* renderer = platform ? platform->Renderer() : nullptr;
    if (!renderer) return;
    const glm::ivec2 screen = platform->ScreenSize();
    // A clip left on the renderer would cut off this frame's drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    textures_.BeginFrame();
    SDL_Surface* target = platform->SoftwareTarget();
    Painter painter(renderer, screen, textures_, target);
    DrawWorld(painter, renderer, target, Camera::Main());
    // Goes through a copy, so a layer may add or remove layers while drawing. An added one first
    // shows next frame; a removed one may still be called in this one and must live until then.
    for (ScreenLayer* layer : std::vector<ScreenLayer*>(layers_)) layer->DrawLayer(painter);
    SDL_RenderSetClipRect(renderer, nullptr);
    textures_.EndFrame();
}

bool RenderSystem::PrepareTurned(const std::string& assetPath, const glm::mat2& uvToScreen) {
    Platform* platform = runtime_.GetPlatform();
    SDL_Renderer* renderer = platform ? platform->Renderer() : nullptr;
    return renderer && textures_.PrepareTurned(renderer, assetPath, uvToScreen);
}

std::optional<PixelImage> RenderSystem::ReadScreen() const {
    Platform* platform = runtime_.GetPlatform();
    SDL_Renderer* renderer = platform ? platform->Renderer() : nullptr;
    if (!renderer) return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    PixelImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    // Rows are packed at four bytes a pixel, matching the buffer sized above.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

std::shared_ptr<Texture> RenderSystem::CaptureScreen() const {
    std::optional<PixelImage> image = ReadScreen();
    return image ? Texture::FromPixels(std::move(*image)) : nullptr;
}

glm::vec4 RenderSettings::AmbientLight() {
    const RenderSystem* render = RenderSystem::Find();
    // White leaves sprite colours as they are when multiplied in.
    return render ? render->AmbientLight() : glm::vec4(1.0f);
}

void RenderSettings::AmbientLight(glm::vec4 rgba) {
    // Without a render system the value is dropped, and reading it back still gives white.
    if (RenderSystem* render = RenderSystem::Find()) render->AmbientLight(rgba);
}

}  // namespace engine

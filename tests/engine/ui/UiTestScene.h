/*
 * Sets up a runtime without a window and one canvas, and drives them by hand for the interface
 * tests. A test places elements, queues pointer events on the platform and steps frames, in which
 * the runtime handles them. Time moves on only through Step, so results do not depend on the
 * machine's speed.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace test {

/// A headless runtime at a chosen screen size with one canvas, and pointer helpers.
struct UiTestScene {
    explicit UiTestScene(glm::ivec2 screen = {1280, 720}, bool render = false,
                         const std::filesystem::path& assets = BIMBLY_SOURCE_ASSETS)
        : platform(screen), runtime(Options(render, assets), &platform) {
        // Must come before the canvas is made, so that the systems are in place when its component
        // is added.
        engine::InstallEngineSystems(runtime, {.headless = true});
        canvasObject = &runtime.GetScenes().ActiveScene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    static engine::RuntimeOptions Options(bool render, const std::filesystem::path& assets = BIMBLY_SOURCE_ASSETS) {
        engine::RuntimeOptions o;
        o.assetDir = assets;
        o.render = render;
        return o;
    }

    /// A child element placed at an anchor point of its parent, with a plain image as its face.
    engine::RectTransform& Element(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 offset = {0, 0}, bool withImage = true) {
        // Placement is passed as a setup function, and the image is added after it. The object
        // belongs to the scene; callers just hold references.
        engine::GameObject& o = parent.CreateChild(name);
        auto& r = o.AddComponent<engine::RectTransform>([&](engine::RectTransform& t) { t.Place(anchor, size, offset); });
        if (withImage) o.AddComponent<engine::Image>();
        return r;
    }

    void Push(engine::PlatformEvent::Kind kind, glm::vec2 p) { platform.Push({.kind = kind, .position = p}); }
    // One frame for each event, so two events never share a frame.
    void Down(glm::vec2 p) { Push(engine::PlatformEvent::Kind::PointerDown, p); Step(); }
    void Move(glm::vec2 p) { Push(engine::PlatformEvent::Kind::PointerMove, p); Step(); }
    void Up(glm::vec2 p) { Push(engine::PlatformEvent::Kind::PointerUp, p); Step(); }
    void Tap(glm::vec2 p) { Down(p); Up(p); }
    /// Press at `from`, move there in `steps` frames, release.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Down(from);
        // The last step lands exactly on `to`: from 400 to 200 in 4 steps gives 350, 300, 250,
        // 200.
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Frame(platform.NextFrameDelta());
    }

    // Declared before the runtime, which keeps a pointer to it: members are built in this order
    // and destroyed in reverse.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace test

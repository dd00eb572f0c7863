#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Geometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/DevicePermissions.h"
#include "engine/services/ScriptedDeviceCamera.h"
#include "engine/services/ScriptedDevicePermissions.h"
#include "engine/ui/Button.h"
#include "game/scenes/photo/CaptureImage.h"
#include "game/scenes/photo/CapturedImage.h"
#include "game/scenes/photo/PolaroidBrowser.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/flow/WholeGame.h"
#include "game/ui/panels/PanelManager.h"

namespace test {

/// A picture of four coloured quarters, so where each part of it went can be seen.
inline engine::PixelImage Quarters(int width, int height) {
    engine::PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = x < width / 2 ? 40 : 230;
            p[1] = y < height / 2 ? 200 : 60;
            p[2] = 120;
            p[3] = 255;
        }
    return image;
}

/// XDG_PICTURES_DIR pointed at a temporary folder for the life of the object.
struct TemporaryPictures {
    TemporaryPictures() { ::setenv("XDG_PICTURES_DIR", dir.Path().c_str(), 1); }
    ~TemporaryPictures() { ::unsetenv("XDG_PICTURES_DIR"); }
    std::filesystem::path PhotoFolder() const { return dir / CaptureImage::PHOTO_FOLDER; }
    std::vector<std::filesystem::path> Photos() const {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(PhotoFolder(), ec)) found.push_back(entry.path());
        return found;
    }
    TempDir dir{"pictures"};
};

/// The whole game, walked from the room into the photo corner with a camera double.
struct PhotoCorner {
    explicit PhotoCorner(std::optional<engine::PixelImage> picture = Quarters(640, 480)) {
        auto scripted = std::make_unique<engine::ScriptedDeviceCamera>();
        scripted->picture = std::move(picture);
        camera = &static_cast<engine::ScriptedDeviceCamera&>(engine::DeviceCamera::Install(g.t.runtime, std::move(scripted)));
        permissions = &static_cast<engine::ScriptedDevicePermissions&>(
            engine::DevicePermissions::Install(g.t.runtime, std::make_unique<engine::ScriptedDevicePermissions>()));
        g.Tap(g.Shared("SettingButtons/PolaroidButton"));
        g.Settle();
    }

    engine::GameObject* Canvas() { return g.t.runtime.GetScenes().Find("PhotoCanvas"); }
    CaptureImage* Capture() { return Canvas() ? Canvas()->GetComponent<CaptureImage>() : nullptr; }
    CapturedImage* Photo() { return Capture() ? Capture()->capturedImage.Get() : nullptr; }
    PolaroidBrowser* Browser() { return Canvas() ? Canvas()->GetComponentInChildren<PolaroidBrowser>() : nullptr; }
    engine::GameObject* Control(const std::string& name) { return Canvas() ? Canvas()->FindChild("Controls/" + name) : nullptr; }
    /// A tap on one of the corner's controls, and time for what it starts.
    void Press(const std::string& control) { g.Tap(Control(control)); }
    DialogBox* TopDialog() { return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()); }
    int Dialogs(const std::string& headline) {
        int n = 0;
        for (const auto& line : g.t.Events("dialog_opened")) n += line["headline"] == headline;
        return n;
    }
    bool CoverOpen() { return MySceneManager::Instance()->IsOpen(); }
    /// The screen as it is now drawn.
    engine::PixelImage Screen() {
        g.t.StepDrawn(2);
        return *engine::RenderSystem::Find()->ReadScreen();
    }

    WholeGame g;
    engine::ScriptedDeviceCamera* camera = nullptr;
    engine::ScriptedDevicePermissions* permissions = nullptr;
};

/// Mean difference per colour channel of two pictures of one size within a rectangle of
/// screen pixels (y up).
inline double MeanDifference(const engine::PixelImage& a, const engine::PixelImage& b, const engine::Rect& r) {
    double sum = 0.0;
    long count = 0;
    for (int y = std::max(0, static_cast<int>(r.min.y)); y < std::min(a.height, static_cast<int>(r.max.y)); ++y)
        for (int x = std::max(0, static_cast<int>(r.min.x)); x < std::min(a.width, static_cast<int>(r.max.x)); ++x) {
            const std::size_t at = (static_cast<std::size_t>(a.height - 1 - y) * a.width + x) * 4;
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.rgba[at + c]) - int(b.rgba[at + c]));
            ++count;
        }
    return count ? sum / (3.0 * count) : 0.0;
}

}  // namespace test

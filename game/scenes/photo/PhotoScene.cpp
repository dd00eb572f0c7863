/*
 * Builds the photo corner in code and registers it with the scene manager. Four frames lie on the
 * same spot, and a single photo starts in the first one's window. The controls sit on the canvas
 * beside the frames, not inside them, so they can be hidden while the frames are captured. The
 * order in Build matters: the photo needs a window, CaptureImage needs the photo, watermark and
 * controls, and the browser needs CaptureImage. The buttons are wired last, when both targets
 * exist.
 */
#include "game/scenes/photo/PhotoScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/photo/CaptureImage.h"
#include "game/scenes/photo/CapturedImage.h"
#include "game/scenes/photo/Polaroid.h"
#include "game/scenes/photo/PolaroidBrowser.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/PlayerInput.h"

namespace PhotoScene {

namespace {
constexpr const char* BACKDROP = "art/photo/studio.svg";
constexpr const char* CAMERA_ICON = "art/photo/camera.svg";
constexpr const char* POSING = "art/photo/boy_posing.png";
/// The frames: a card with the photo's window near its top and a strip below for the watermark.
constexpr glm::vec2 CARD{500.0f, 600.0f};
constexpr glm::vec2 WINDOW{420.0f, 420.0f};
// Measured from the card's centre with y upwards. The window reaches from -160 to 260, which
// leaves 40 units above it and at each side, and the strip's 81 units fit between -160 and the
// card's lower edge at -300.
constexpr glm::vec2 WINDOW_AT{0.0f, 50.0f};
constexpr glm::vec2 STRIP_AT{0.0f, -225.0f};
constexpr float SIDE_BUTTON = 150.0f;
constexpr float FRAMES_SCALE = 0.88f;
constexpr glm::vec2 FRAMES_AT{0.0f, -8.0f};
constexpr const char* SHUTTER = "sounds/photo/shutter.wav";
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
// Build and Preload both loop over this list, so a new design needs only its name here and a
// picture of that name under art/photo. The list must not be empty, as the first frame receives
// the photo.
const char* const FRAMES[] = {"frame_stars", "frame_hearts", "frame_rainbow", "frame_balloons"};

std::string Art(const std::string& name) { return "art/photo/" + name + ".svg"; }

// The handler looks its target up at every click, so a click after the target is gone does
// nothing.
template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// `design` serves as both the object's name and the name of its art.
Polaroid& BuildFrame(engine::GameObject& frames, const char* design) {
    engine::RectTransform& card = UiBuild::Element(frames, design, {0.5f, 0.5f}, CARD);
    UiBuild::Picture(card.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, Art(design));
    engine::RectTransform& window = UiBuild::Element(card.Host(), "Window", {0.5f, 0.5f}, WINDOW, WINDOW_AT);
    // Before the first photo the window shows what to press.
    UiBuild::Picture(window.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, Art("window_empty")).raycastTarget = false;
    // The photo is larger than the window, 600 units against 420 at its smallest first size, so
    // without the mask it would spill over the card.
    window.Host().AddComponent<engine::RectMask2D>();
    // The photo is later moved into whatever `parent` names, so this has to be the masked window
    // and not the card.
    return card.Host().AddComponent<Polaroid>([&](Polaroid& p) { p.parent = &window.Host(); });
}

CapturedImage& BuildPhoto(engine::GameObject& window) {
    // At this size the photo covers the window with 90 units to spare on each side, which leaves
    // some room to drag before an edge shows.
    engine::RectTransform& photo = UiBuild::Element(window, "CapturedImage", {0.5f, 0.5f}, {CapturedImage::minSize, CapturedImage::minSize});
    engine::Image& raw = UiBuild::Picture(photo.Host(), {1.0f, 1.0f, 1.0f, 1.0f});
    raw.raycastTarget = false;
    // Nothing shows until there is a picture: the window's own art asks for one.
    raw.Enabled(false);
    return photo.Host().AddComponent<CapturedImage>([&](CapturedImage& c) { c.rawImage = &raw; });
}

// The mark hangs on the frames' common parent and not on a card, so one serves every design. It
// starts inactive, and CaptureImage turns it on just for a capture.
engine::GameObject& BuildWatermark(engine::GameObject& frames) {
    engine::RectTransform& mark = UiBuild::Element(frames, "Watermark", {0.5f, 0.5f}, {340, 81}, STRIP_AT);
    UiBuild::ArtElement(mark.Host(), "Logo", Art("watermark"), {0.5f, 0.5f}, {340, 81});
    mark.Host().SetActive(false);
    return mark.Host();
}

// These are references to objects of the scene, meant for wiring them up while Build runs.
struct Controls {
    engine::CanvasGroup& group;
    engine::Button& shutter;
    engine::Button& save;
    engine::Button& previous;
    engine::Button& next;
    engine::Button& home;
    engine::GameObject& cameraOn;
};

Controls BuildControls(engine::GameObject& canvas) {
    engine::GameObject& ui = UiBuild::Fill(canvas, "Controls").Host();
    // The buttons and the camera sign all hang under this group, so setting its one alpha to 0
    // clears them from the captured screen. A control added outside it would appear in the saved
    // photos.
    engine::CanvasGroup& group = ui.AddComponent<engine::CanvasGroup>();
    engine::Button& home = UiBuild::RoundButton(ui, "HomeButton", {0.0f, 1.0f}, 120, {84, -84}, "art/ui/home.svg");
    engine::Button& shutter = UiBuild::RoundButton(ui, "TakeButton", {1.0f, 0.5f}, 170, {-125, 115}, Art("shutter"));
    engine::Button& save = UiBuild::RoundButton(ui, "SaveButton", {1.0f, 0.5f}, SIDE_BUTTON, {-125, -115}, Art("save"));
    // The arrows stand outside the scaled frames, so the card's half width is scaled by hand: 500
    // * 0.88 / 2 + 90 = 310. A button of 110 then begins at 255, 35 units beyond the card's edge
    // at 220.
    engine::Button& previous = UiBuild::RoundButton(ui, "PreviousFrame", {0.5f, 0.5f}, 110, {-CARD.x * FRAMES_SCALE / 2 - 90, 0}, Art("arrow_left"));
    engine::Button& next = UiBuild::RoundButton(ui, "NextFrame", {0.5f, 0.5f}, 110, {CARD.x * FRAMES_SCALE / 2 + 90, 0}, Art("arrow_right"));
    // Just above the frame, on any screen.
    const glm::vec2 signAt{0.0f, FRAMES_AT.y + CARD.y * FRAMES_SCALE / 2 + 36};
    engine::Image* sign = UiBuild::ArtElement(ui, "CameraOn", Art("camera_on"), {0.5f, 0.5f}, {120, 51}, signAt);
    // ArtElement may give no image. An empty element then takes the sign's place, because Controls
    // holds a reference and needs an object. Its height is -8 + 264 + 36 = 292, so its lower edge
    // is about 10 units above the card's top at 256.
    engine::GameObject& cameraOn = sign ? sign->Host() : UiBuild::Element(ui, "CameraOn", {0.5f, 0.5f}, {120, 51}, signAt).Host();
    return {group, shutter, save, previous, next, home, cameraOn};
}

void Build(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.93f, 0.9f, 0.98f, 1.0f});
    SceneBackdrop::Picture(scene, BACKDROP, {.top = {0.86f, 0.8f, 0.95f, 1.0f}, .bottom = {0.72f, 0.6f, 0.8f, 1.0f}});
    scene.CreateObject("Input").AddComponent<PlayerInput>();

    engine::GameObject& canvas = UiBuild::Canvas(scene, "PhotoCanvas", 5);
    engine::GameObject& frames = UiBuild::Element(canvas, "PolaroidBrowser", {0.5f, 0.5f}, CARD, FRAMES_AT).Host();
    // Drawn a little smaller than its own units, so the camera sign fits above it.
    frames.transform.LocalScale(glm::vec3(FRAMES_SCALE));
    std::vector<Polaroid*> polaroids;
    for (const char* design : FRAMES) polaroids.push_back(&BuildFrame(frames, design));
    // All frames share this one photo: CapturedImage::ChangePolaroid moves it from window to
    // window, so its picture goes along.
    CapturedImage& photo = BuildPhoto(*polaroids.front()->parent);
    engine::GameObject& watermark = BuildWatermark(frames);
    const Controls controls = BuildControls(canvas);

    CaptureImage& capture = canvas.AddComponent<CaptureImage>([&](CaptureImage& c) {
        c.ui = &controls.group;
        c.watermark = &watermark;
        c.capturedImage = &photo;
        c.cameraIcon = CAMERA_ICON;
        c.cameraOnSign = &controls.cameraOn;
        c.posingPicture = POSING;
        // The source must not sound by itself when the scene opens; CaptureImage plays it when a
        // picture arrives.
        c.shutter = &canvas.AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
            a.PlayOnAwake(false);
            a.Clip(engine::AudioClip::Load(SHUTTER));
        });
    });
    PolaroidBrowser& browser = frames.AddComponent<PolaroidBrowser>([&](PolaroidBrowser& b) { b.captureImage = &capture; });
    OnClick(controls.shutter, capture, &CaptureImage::OnRetakePress);
    OnClick(controls.save, capture, &CaptureImage::OnSaveScreenshotPress);
    OnClick(controls.home, capture, &CaptureImage::Close);
    OnClick(controls.previous, browser, &PolaroidBrowser::Previous);
    OnClick(controls.next, browser, &PolaroidBrowser::Next);
}

// Has to be kept in step with the art and sounds named in the builders above. The posing picture
// is not listed, as CaptureImage reads it from its file only after a camera error.
std::vector<std::string> Preload() {
    std::vector<std::string> assets = {BACKDROP, SceneBackdrop::BAND, CAMERA_ICON, "art/ui/home.svg"};
    for (const char* art : {"window_empty", "watermark", "shutter", "save", "arrow_left", "arrow_right", "camera_on"}) assets.push_back(Art(art));
    for (const char* design : FRAMES) assets.push_back(Art(design));
    for (const char* sound : {SHUTTER, "sounds/ui/click.wav", "sounds/ui/dialog.wav"}) assets.push_back(sound);
    return assets;
}
}  // namespace

// Build is handed over as a function, while Preload() is called right here, so the asset list is
// fixed at registration.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace PhotoScene

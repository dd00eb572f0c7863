/*
 * Runs the photo corner from the camera's first live picture to the saved file. The camera is
 * polled every frame and its answers come back through the four subscriptions made at the start.
 * Live pictures feed the photo until photoTaken_ is set, and after that only OnPictureLoaded
 * changes it. Taking a picture and saving one are routines that spread over several frames, and
 * capturing_ keeps a second save out while one is under way.
 */
#include "game/scenes/photo/CaptureImage.h"

#include <ctime>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/render/PictureFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/services/DeviceCamera.h"
#include "engine/services/PicturesFolder.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/DateUtils.h"
#include "game/foundation/providers/ISharedCanvases.h"
#include "game/notifications/PermissionManager.h"
#include "game/scenes/photo/CapturedImage.h"
#include "game/scenes/photo/PhotoFile.h"
#include "game/scenes/photo/PolaroidSceneInput.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

namespace {
constexpr const char* TAG = "photo";
// One list serves both buttons, so taking a picture also asks for the storage permission and
// saving one also asks for the camera.
const std::vector<PermissionType> PHOTO_PERMISSIONS{PermissionType::CAMERA, PermissionType::WRITE_EXTERNAL_STORAGE};

// The clock's tick count is used directly as a time_t, so it has to be whole seconds since the
// epoch.
std::tm LocalNow() {
    const std::time_t now = DateUtils::UtcNow().time_since_epoch().count();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Without a DialogBoxCreator nothing is shown and the callback is never run, so nothing that must
// happen may depend on it.
void OneButtonDialog(const char* headline, const std::string& picture, DialogBox::ClickCallback callback = {}) {
    if (DialogBoxCreator* dialogs = DialogBoxCreator::Instance())
        dialogs->CreateNewDialogBox(PhraseBuilder(headline), picture, PhraseBuilder("OK"), false, std::move(callback));
}
}  // namespace

void CaptureImage::OnStart() {
    engine::DeviceCamera& camera = engine::DeviceCamera::For(GetRuntime());
    // The listeners are in place before the camera is opened below, so an answer given during the
    // opening is not missed.
    loaded_ = camera.PictureLoaded.Listen(this, &CaptureImage::OnPictureLoaded);
    saved_ = camera.PictureSaved.Listen(this, &CaptureImage::OnPictureSaved);
    error_ = camera.Error.Listen(this, &CaptureImage::OnCameraError);
    cancelled_ = camera.Cancelled.Listen(this, &CaptureImage::OnCameraCancelled);
    if (ISharedCanvases* shared = GetRuntime().Get<ISharedCanvases>()) shared->HideUICanvas();
    Host().AddComponent<PolaroidSceneInput>();
    // The child sees himself in the frame from the start; the sign says the camera is on.
    camera.Open();
    ShowLive();
}

void CaptureImage::OnDestroy() {
    // The camera is live only while the photo corner is open.
    engine::DeviceCamera::For(GetRuntime()).Close();
}

void CaptureImage::OnUpdate() {
    // Polling comes before ShowLive, so the sign and the live picture follow the camera's state
    // after this frame's poll.
    engine::DeviceCamera::For(GetRuntime()).Poll();
    ShowLive();
}

void CaptureImage::ShowLive() {
    const engine::DeviceCamera& camera = engine::DeviceCamera::For(GetRuntime());
    if (engine::GameObject* sign = cameraOnSign.Get()) sign->SetActive(camera.IsOpen());
    // The sign above is updated even when this returns. Once photoTaken_ is set it stays set, so
    // live pictures never cover a taken photo. liveShown_ starts at 0, so a live number of 0
    // counts as already shown, and an unchanged number spares building the same texture again.
    if (photoTaken_ || camera.LiveNumber() == liveShown_ || camera.LivePicture().Empty()) return;
    liveShown_ = camera.LiveNumber();
    if (CapturedImage* display = capturedImage.Get()) display->ReplacePicture(engine::Texture::FromPixels(camera.LivePicture()));
}

void CaptureImage::OnApplicationPause(bool paused) {
    // A camera that came back without any answer leaves no cover behind.
    if (!paused) CloseCover();
}

bool CaptureImage::PermissionsGranted() { return PermissionManagement::PermissionManager::HasPermissions(PHOTO_PERMISSIONS); }

void CaptureImage::AskForPermissions() {
    for (const PermissionType permission : PHOTO_PERMISSIONS) PermissionManagement::PermissionManager::AskPermission(permission);
}

void CaptureImage::OnRetakePress() {
    if (PermissionsGranted()) {
        StartRoutine(CameraRoutine());
    } else {
        // The answer may come after this component is gone, so the callback keeps a Ref and looks
        // it up instead of holding `this`.
        const engine::Ref<CaptureImage> self(this);
        OneButtonDialog("Dialog_StorageAndCameraPermissions", cameraIcon, [self](ButtonClickType) {
            CaptureImage* capture = self.Get();
            if (!capture) return;
            capture->AskForPermissions();
            // A desktop has no one to ask: a camera that stays refused gets the boy's own picture,
            // so the child still has a photo to frame.
            if (PermissionManagement::PermissionManager::HasPermission(PermissionType::CAMERA)) capture->StartRoutine(capture->CameraRoutine());
            else capture->OnCameraError("the camera may not be used");
        });
    }
    PlayButtonSound();
}

void CaptureImage::OnSaveScreenshotPress() {
    // A press during a capture is dropped, click sound included, so a second capture can't start
    // between hiding the controls and reading the screen.
    if (capturing_) return;
    if (PermissionsGranted()) StartRoutine(CaptureRoutine());
    else OneButtonDialog("Dialog_StorageAndCameraPermissions", cameraIcon, [self = engine::Ref<CaptureImage>(this)](ButtonClickType) {
        if (CaptureImage* capture = self.Get()) capture->AskForPermissions();
    });
    PlayButtonSound();
}

void CaptureImage::Close() {
    PlayButtonSound();
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}

void CaptureImage::ApplyPolaroid(Polaroid& polaroid) {
    if (CapturedImage* display = capturedImage.Get()) display->ChangePolaroid(polaroid);
}

// The cover goes up, stands for CAMERA_COVER_SECONDS, and only then is the picture asked for. The
// result does not come back here but through the loaded, error or cancelled listener. Each of
// those closes the cover too, which is why CloseCover first tests that it is open.
engine::Routine CaptureImage::CameraRoutine() {
    if (MySceneManager* cover = MySceneManager::Instance()) cover->OpenPanel();
    co_await engine::Seconds(CAMERA_COVER_SECONDS);
    engine::DeviceCamera::For(GetRuntime()).TakePicture();
    CloseCover();
}

void CaptureImage::CloseCover() {
    MySceneManager* cover = MySceneManager::Instance();
    // The cover belongs to the scene manager, which also loads scenes. While isLoading is set it
    // must stay up, or a late camera answer would uncover a scene change halfway.
    if (cover && !cover->isLoading && cover->IsOpen()) cover->ClosePanel();
}

// Takes both the camera's photo and the posing picture handed over by OnCameraError. Setting
// photoTaken_ stops ShowLive, which would otherwise replace the photo with the next live picture.
void CaptureImage::OnPictureLoaded(const engine::PixelImage& picture) {
    CloseCover();
    photoTaken_ = true;
    if (engine::AudioSource* click = shutter.Get()) click->Play();
    GetRuntime().GetTrace().Write("photo_taken", {{"width", picture.width}, {"height", picture.height}});
    if (CapturedImage* display = capturedImage.Get()) display->ResizeAndApply(engine::Texture::FromPixels(picture));
}

void CaptureImage::OnPictureSaved(const std::string& path) { engine::Log::Debug(TAG, path); }

void CaptureImage::OnCameraError(const std::string& message) {
    CloseCover();
    engine::Log::Debug(TAG, "Error : " + message);
    OneButtonDialog("Dialog_NoCamera", cameraIcon);
    std::string why;
    const std::optional<std::filesystem::path> file = GetRuntime().GetAssets().Resolve(posingPicture);
    // An asset that does not resolve skips the read. Either failure leaves `posing` empty, and the
    // display then keeps whatever it showed before.
    const std::optional<engine::PixelImage> posing = file ? engine::ReadPngFile(*file, why) : std::nullopt;
    if (posing) OnPictureLoaded(*posing);
    else engine::Log::Warning(TAG, "no picture of the boy posing (" + posingPicture + "): " + why);
}

void CaptureImage::OnCameraCancelled() {
    CloseCover();
    engine::Log::Debug(TAG, "OnCancel");
}

engine::Routine CaptureImage::CaptureRoutine() {
    capturing_ = true;
    if (engine::CanvasGroup* controls = ui.Get()) controls->alpha = 0.0f;
    if (engine::GameObject* mark = watermark.Get()) mark->SetActive(true);
    // Hiding the controls and showing the watermark changes nothing on screen until a frame is
    // drawn with them, so the read waits for the end of the frame.
    co_await engine::EndOfFrame();
    engine::RenderSystem* render = engine::RenderSystem::Find();
    // A run that skipped drawing this frame (headless, a hidden window) draws it now.
    const engine::Platform* platform = GetRuntime().GetPlatform();
    if (render && (!GetRuntime().Options().render || (platform && platform->Hidden()))) render->Render();
    std::optional<engine::PixelImage> screen = render ? render->ReadScreen() : std::nullopt;
    // The controls come back right after the read, before the file is written, and on the path
    // where no screen was read as well.
    EndCapture();
    std::string why = screen ? "" : "the screen could not be read";
    std::filesystem::path file;
    if (screen) file = PhotoFile::Save(*screen, engine::PicturesFolder::For(PHOTO_FOLDER), LocalNow(), why);
    // An empty path stands for both failures, no screen and no written file. A path that is not
    // empty therefore proves that `screen` holds a picture, and it is dereferenced below without
    // another test.
    if (!file.empty()) {
        // The name holds the time of day, so the trace (which repeats run for run) leaves it out.
        GetRuntime().GetTrace().Write("photo_saved", {{"width", screen->width}, {"height", screen->height}});
        // The pixels are moved into the dialog's picture here, so anything that needs `screen`,
        // like the width and height in the trace, has to come earlier.
        if (DialogBoxCreator* dialogs = DialogBoxCreator::Instance())
            dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_PhotoSavedToGallery"), engine::Texture::FromPixels(std::move(*screen)),
                                        PhraseBuilder("OK"), false, {});
    } else {
        engine::Log::Warning(TAG, "the photo was not saved: " + why);
        GetRuntime().GetTrace().Write("photo_not_saved", {{"why", why}});
        OneButtonDialog("Dialog_PhotoNotSavedToGallery", cameraIcon);
    }
}

void CaptureImage::EndCapture() {
    if (engine::CanvasGroup* controls = ui.Get()) controls->alpha = 1.0f;
    if (engine::GameObject* mark = watermark.Get()) mark->SetActive(false);
    capturing_ = false;
}

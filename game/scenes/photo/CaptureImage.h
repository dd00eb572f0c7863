#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PixelImage.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/CanvasGroup.h"

class CapturedImage;
class Polaroid;

/// The photo corner's controller: the camera's live picture and its results, the take and save
/// buttons with their permission checks, the capture of the whole screen without the controls
/// and with the watermark, and the dialogs.
class CaptureImage : public engine::Component {
public:
    /// Every control on screen, hidden while the screen is captured.
    engine::Ref<engine::CanvasGroup> ui;
    /// Shown only while the screen is captured: on every saved photo, never on screen.
    engine::Ref<engine::GameObject> watermark;
    engine::Ref<CapturedImage> capturedImage;
    /// Picture of the permission and failure dialogs.
    std::string cameraIcon;
    /// The "camera on" sign, shown while the camera is open.
    engine::Ref<engine::GameObject> cameraOnSign;
    /// Plays when a photo is taken.
    engine::Ref<engine::AudioSource> shutter;
    /// The boy posing (a PNG asset), the photo offered when there is no camera.
    std::string posingPicture;

    /// Seconds the loading cover stands before the camera is asked.
    static constexpr double CAMERA_COVER_SECONDS = 1.0;
    static constexpr const char* PHOTO_FOLDER = "Bimbly Boy";

    void OnRetakePress();
    void OnSaveScreenshotPress();
    void Close();
    void ApplyPolaroid(Polaroid& polaroid);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    bool PermissionsGranted();
    /// The permission dialog; whatever its answer, the permissions are asked for.
    void AskForPermissions();
    engine::Routine CameraRoutine();
    engine::Routine CaptureRoutine();
    void ShowLive();
    void OnPictureLoaded(const engine::PixelImage& picture);
    void OnPictureSaved(const std::string& path);
    void OnCameraError(const std::string& message);
    void OnCameraCancelled();
    void CloseCover();
    /// The controls back and the watermark away, whatever the capture met.
    void EndCapture();

    engine::ScopedSubscription loaded_;
    engine::ScopedSubscription saved_;
    engine::ScopedSubscription error_;
    engine::ScopedSubscription cancelled_;
    bool photoTaken_ = false;
    bool capturing_ = false;
    std::uint64_t liveShown_ = 0;
};

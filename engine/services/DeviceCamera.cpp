/*
 * Runs a camera device through a small state machine around the Start, Stop and Frame hooks that a
 * subclass supplies. Open and TakePicture only change state or record a failure. Poll, called once
 * a frame, fetches frames, keeps the newest acceptable one and answers the ask. The open and asked
 * flags are changed before an event is raised, so a listener sees settled state and may ask again
 * from its handler.
 */
#include "engine/services/DeviceCamera.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/ScriptedDeviceCamera.h"

namespace engine {

bool DeviceCamera::Open() {
    if (open_) return true;
    std::string why;
    open_ = Start(why);
    if (!open_) Log::Warning("camera", "no camera picture: " + why);
    else if (Runtime* runtime = Runtime::TryCurrent()) runtime->GetTrace().Write("camera_on");
    live_ = {};
    return open_;
}

// With the device not open this does nothing, so an ask whose opening failed still gets its error
// from the next Poll.
void DeviceCamera::Close() {
    if (!open_) return;
    Stop();
    open_ = false;
    live_ = {};
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->GetTrace().Write("camera_off");
    if (asked_) CancelAsk();
}

void DeviceCamera::TakePicture() {
    if (asked_) return;
    asked_ = true;
    askPolls_ = 0;
    // Answered at the next Poll, never inside the ask: the asker is still setting up.
    if (!Open()) pendingError_ = "there is no camera, or it cannot be opened";
}

void DeviceCamera::CancelAsk() {
    asked_ = false;
    Cancelled.Raise();
}

void DeviceCamera::Fail(const std::string& why) {
    asked_ = false;
    Log::Warning("camera", "no picture: " + why);
    Error.Raise(why);
}

void DeviceCamera::Poll() {
    if (pendingError_) {
        const std::string why = *std::exchange(pendingError_, std::nullopt);
        Fail(why);
        return;
    }
    if (!open_) return;
    std::string why;
    std::optional<PixelImage> frame = Frame(asked_, why);
    if (!why.empty()) {
        // Stopped here rather than through Close, which would also raise Cancelled for an ask that
        // must end in Error.
        Stop();
        open_ = false;
        live_ = {};
        if (asked_) Fail(why);
        else Log::Warning("camera", "the camera stopped: " + why);
        return;
    }
    if (frame && !Acceptable(*frame)) {
        // Logged once per camera object, since such frames may come at every Poll; the previous
        // live picture stays.
        if (!std::exchange(oddLogged_, true))
            Log::Warning("camera", "the camera sends pictures of " + std::to_string(frame->width) + "x" + std::to_string(frame->height) +
                                       " pixels in " + std::to_string(frame->rgba.size()) + " bytes: not shown");
        if (asked_) Fail("the camera sends pictures of an odd size");
        return;
    }
    if (frame) {
        live_ = std::move(*frame);
        ++liveNumber_;
        if (asked_) {
            asked_ = false;
            PictureLoaded.Raise(live_);
            // Leaves at once: a listener may have asked again, and that new ask must not be
            // charged for this Poll.
            return;
        }
    }
    // Only polls without a frame get here with an ask waiting: 179 pass, the 180th fails it, and
    // the camera stays open.
    if (asked_ && ++askPolls_ >= ASK_POLLS) Fail("the camera sends no picture");
}

// For example, 640x480 needs exactly 1,228,800 bytes.
bool DeviceCamera::Acceptable(const PixelImage& picture) {
    const auto inRange = [](int side) { return side >= MIN_SIDE && side <= MAX_SIDE; };
    return inRange(picture.width) && inRange(picture.height) &&
           picture.rgba.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4u;
}

DeviceCamera& DeviceCamera::For(Runtime& runtime) {
    if (DeviceCamera* camera = runtime.Get<DeviceCamera>()) return *camera;
    return Install(runtime, std::make_unique<ScriptedDeviceCamera>());
}

DeviceCamera& DeviceCamera::Current() { return For(Runtime::Current()); }

DeviceCamera& DeviceCamera::Install(Runtime& runtime, std::unique_ptr<DeviceCamera> camera) {
    if (DeviceCamera* old = runtime.Get<DeviceCamera>()) old->Close();
    return runtime.Own(std::move(camera));
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/PixelImage.h"

namespace engine {

class Runtime;

/// The camera of the photo corner. Open starts the live picture (shown while the photo scene is
/// open); TakePicture asks for one picture, answered on a later Poll by exactly one of
/// PictureLoaded, Error or Cancelled. Every result and every live picture is delivered by Poll,
/// on the main thread, so listeners never see another thread. Pictures stay in memory: nothing
/// here writes or sends them anywhere.
class DeviceCamera {
public:
    virtual ~DeviceCamera() = default;

    /// The asked picture arrived (checked by Acceptable).
    Event<const PixelImage&> PictureLoaded;
    /// A camera that keeps its own copy says where (the desktop's never does).
    Event<const std::string&> PictureSaved;
    /// No picture: no camera, it could not be opened, it stopped, or it sent a picture of an odd size.
    Event<const std::string&> Error;
    /// The ask was dropped (the camera was closed while a picture was asked for).
    Event<> Cancelled;

    /// Starts the live picture; false (and a log line) when there is no camera or it cannot be opened.
    bool Open();
    /// Stops it; an ask still waiting is cancelled.
    void Close();
    bool IsOpen() const { return open_; }
    /// Asks for one picture, opening the camera when it is not open.
    void TakePicture();
    /// Delivers what the camera has: the newest live picture and the answer to an ask. Once a frame.
    void Poll();
    /// The newest live picture; empty before the first.
    const PixelImage& LivePicture() const { return live_; }
    /// Grows with every new live picture, so a viewer knows when to show it again.
    std::uint64_t LiveNumber() const { return liveNumber_; }

    /// Whether a camera's picture can be shown: both sides from MIN_SIDE to MAX_SIDE pixels and
    /// exactly four bytes a pixel.
    static bool Acceptable(const PixelImage& picture);
    static constexpr int MIN_SIDE = 16;
    static constexpr int MAX_SIDE = 8192;
    /// Polls an ask may wait for a picture before it is an error (about 3 s at 60 frames a second).
    static constexpr int ASK_POLLS = 180;

    /// The camera of this run: the one installed (the program installs the webcam, or the picture
    /// of --camera), else one without a camera, made on first use.
    static DeviceCamera& For(Runtime& runtime);
    static DeviceCamera& Current();
    /// Replaces the camera of this run (tests install a double). The old one is closed first.
    static DeviceCamera& Install(Runtime& runtime, std::unique_ptr<DeviceCamera> camera);

protected:
    /// Opens the device; false with the reason in `why`.
    virtual bool Start(std::string& why) = 0;
    virtual void Stop() = 0;
    /// The newest picture since the last call, if any; `wanted` when a picture is asked for.
    /// A device that stopped working sets `why` instead.
    virtual std::optional<PixelImage> Frame(bool wanted, std::string& why) = 0;
    /// Ends the waiting ask as cancelled (a double that scripts a cancel).
    void CancelAsk();

private:
    void Fail(const std::string& why);

    bool open_ = false;
    bool asked_ = false;
    /// An ask that failed before any Poll, answered at the next one.
    std::optional<std::string> pendingError_;
    int askPolls_ = 0;
    bool oddLogged_ = false;
    PixelImage live_;
    std::uint64_t liveNumber_ = 0;
};

}  // namespace engine

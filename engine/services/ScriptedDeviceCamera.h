#pragma once
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/services/DeviceCamera.h"

namespace engine {

/// Test double, and the camera of `--camera FILE.png`: it shows one still picture. Without a
/// picture there is no camera (Open fails with `missing`). Each ask takes the next scripted
/// reply, the picture once the script is used up.
class ScriptedDeviceCamera : public DeviceCamera {
public:
    enum class Reply {
        Picture,
        /// The ask is cancelled.
        Cancel,
        /// The picture arrives, and the camera says it kept a copy at `savedPath`.
        PictureAndSaved,
        /// No answer at all: the ask waits until it runs out of time.
        Silence,
    };

    ScriptedDeviceCamera() = default;
    explicit ScriptedDeviceCamera(PixelImage shown) : picture(std::move(shown)) {}

    std::optional<PixelImage> picture;
    /// Why there is no camera, when there is no picture.
    std::string missing = "no camera is connected";
    std::deque<Reply> replies;
    std::string savedPath = "/camera/copy.jpg";
    /// How often the camera was started.
    int starts = 0;

protected:
    bool Start(std::string& why) override {
        if (!picture) {
            why = missing;
            return false;
        }
        ++starts;
        fresh_ = true;
        return true;
    }
    void Stop() override {}
    std::optional<PixelImage> Frame(bool wanted, std::string&) override {
        if (!wanted) replying_ = false;
        if (wanted && !replying_) {
            replying_ = true;
            reply_ = replies.empty() ? Reply::Picture : replies.front();
            if (!replies.empty()) replies.pop_front();
        }
        if (wanted && reply_ == Reply::Cancel) {
            replying_ = false;
            CancelAsk();
            return std::nullopt;
        }
        if (wanted && reply_ == Reply::Silence) return std::nullopt;
        if (!wanted && !fresh_) return std::nullopt;
        fresh_ = false;
        if (wanted) {
            replying_ = false;
            if (reply_ == Reply::PictureAndSaved) PictureSaved.Raise(savedPath);
        }
        return picture;
    }

private:
    // A still camera: the live picture is sent once after each start, and again for each ask.
    bool fresh_ = false;
    bool replying_ = false;
    Reply reply_ = Reply::Picture;
};

}  // namespace engine

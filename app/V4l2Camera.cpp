/*
 * Reads webcam pictures through libv4l2, which converts them to RGB where it can. Start tries the
 * devices in number order, and StartDevice keeps the first that agrees on a usable format, storing
 * its descriptor, size, stride and read buffer together. Frame then polls without waiting and
 * passes the newest bytes to FromRgb, which relies on that stored size and stride. Stop closes the
 * descriptor, after which Frame gives nothing.
 */
#include "app/V4l2Camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace app {

namespace {
// Frames read at most in one poll, to reach the newest without waiting.
constexpr int MAX_READS_PER_POLL = 4;

// Only for names that Devices has accepted: the five characters of "video" are skipped without a
// check.
int NumberOf(const std::filesystem::path& device) {
    const std::string name = device.filename().string();
    return std::atoi(name.c_str() + 5);
}
}  // namespace

V4l2Camera::~V4l2Camera() { Stop(); }

std::vector<std::filesystem::path> V4l2Camera::Devices(const std::filesystem::path& devices) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // With ec passed, a folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(devices, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && name.compare(0, 5, "video") == 0 &&
            std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            found.push_back(entry.path());
    }
    // Sorted by number, since by name "video10" would come before "video2".
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return NumberOf(a) < NumberOf(b); });
    return found;
}

// Copies packed RGB rows into RGBA. Rows start stride bytes apart, which may be more than width *
// 3 when the driver pads them.
std::optional<engine::PixelImage> V4l2Camera::FromRgb(const std::uint8_t* data, std::size_t size, int width, int height, int stride) {
    if (width < MIN_SIDE || height < MIN_SIDE || width > MAX_SIDE || height > MAX_SIDE || stride < width * 3) return std::nullopt;
    // The last row may come without its padding: 640x480 with a stride of 2048 needs 2048 * 479 +
    // 1920 = 982912 bytes.
    if (size < static_cast<std::size_t>(stride) * (height - 1) + static_cast<std::size_t>(width) * 3) return std::nullopt;
    engine::PixelImage picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = data + static_cast<std::size_t>(y) * stride;
        std::uint8_t* to = picture.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    return picture;
}

bool V4l2Camera::Start(std::string& why) {
    const std::vector<std::filesystem::path> devices = Devices(devices_);
    if (devices.empty()) {
        why = "no camera device in " + devices_.string();
        return false;
    }
    // Each device's reason is kept, so when all fail the message tells about every one of them.
    std::string reasons;
    for (const std::filesystem::path& device : devices) {
        std::string reason;
        if (StartDevice(device, reason)) return true;
        reasons += (reasons.empty() ? "" : "; ") + device.string() + ": " + reason;
    }
    why = reasons;
    return false;
}

// The members are set only after every check has passed, and each failure after opening closes fd
// itself, so a refused device leaves nothing for Stop to clean up.
bool V4l2Camera::StartDevice(const std::filesystem::path& device, std::string& why) {
    // O_NONBLOCK is what lets Frame return at once when no picture is ready.
    const int fd = v4l2_open(device.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    v4l2_capability caps{};
    if (v4l2_ioctl(fd, VIDIOC_QUERYCAP, &caps) != 0 || !(caps.capabilities & V4L2_CAP_VIDEO_CAPTURE)) {
        why = "not a camera";
        v4l2_close(fd);
        return false;
    }
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = WIDTH;
    format.fmt.pix.height = HEIGHT;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // The camera may pick another size; a format other than RGB means libv4l2 could not convert.
    if (v4l2_ioctl(fd, VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
        why = "it gives no picture the game can read";
        v4l2_close(fd);
        return false;
    }
    // VIDIOC_S_FMT writes back what the driver chose, so the size is read from format and not from
    // WIDTH and HEIGHT.
    const auto width = static_cast<int>(format.fmt.pix.width);
    const auto height = static_cast<int>(format.fmt.pix.height);
    // Never below width * 3, which FromRgb demands, even if the driver reports a smaller row or 0.
    const int stride = std::max(static_cast<int>(format.fmt.pix.bytesperline), width * 3);
    if (width < MIN_SIDE || height < MIN_SIDE || width > MAX_SIDE || height > MAX_SIDE) {
        why = "it sends pictures of " + std::to_string(width) + "x" + std::to_string(height);
        v4l2_close(fd);
        return false;
    }
    fd_ = fd;
    width_ = width;
    height_ = height;
    stride_ = stride;
    // Room for stride * height bytes even when the driver's sizeimage is smaller.
    buffer_.assign(std::max<std::size_t>(format.fmt.pix.sizeimage, static_cast<std::size_t>(stride) * height), 0);
    engine::Log::Info("camera", device.string() + " (" + reinterpret_cast<const char*>(caps.card) + ") at " + std::to_string(width) + "x" +
                                    std::to_string(height));
    return true;
}

// Resetting fd_ makes a second call, such as the destructor's, do nothing.
void V4l2Camera::Stop() {
    if (fd_ >= 0) v4l2_close(fd_);
    fd_ = -1;
}

// An empty result with why untouched means no new picture yet; with why set, something failed.
std::optional<engine::PixelImage> V4l2Camera::Frame(bool, std::string& why) {
    if (fd_ < 0) return std::nullopt;
    ssize_t newest = -1;
    // Each read overwrites the last. With two pictures waiting, the third read finds none and the
    // second picture is used.
    for (int i = 0; i < MAX_READS_PER_POLL; ++i) {
        const ssize_t got = v4l2_read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            newest = got;
            continue;
        }
        // EAGAIN only means nothing is waiting and EINTR that a signal cut in, so both end the
        // poll quietly. Other errors drop even a picture read earlier in this poll.
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            why = std::string("the camera stopped: ") + std::strerror(errno);
            return std::nullopt;
        }
        break;
    }
    if (newest <= 0) return std::nullopt;
    std::optional<engine::PixelImage> picture = FromRgb(buffer_.data(), static_cast<std::size_t>(newest), width_, height_, stride_);
    if (!picture) why = "the camera sent " + std::to_string(newest) + " bytes for a picture of " + std::to_string(width_) + "x" + std::to_string(height_);
    return picture;
}

}  // namespace app

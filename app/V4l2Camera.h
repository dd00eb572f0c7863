#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/DeviceCamera.h"

namespace app {

/// The webcam through Video4Linux: libv4l2 converts whatever the camera sends to RGB. The first
/// capture device that opens is used, read without blocking once a frame, so the game never
/// waits for it. Pictures stay in memory.
class V4l2Camera : public engine::DeviceCamera {
public:
    /// `devices`: the folder holding video0, video1...
    explicit V4l2Camera(std::filesystem::path devices = "/dev") : devices_(std::move(devices)) {}
    ~V4l2Camera() override;

    /// The capture device files in `devices`, by number.
    static std::vector<std::filesystem::path> Devices(const std::filesystem::path& devices);
    /// A frame of 24-bit RGB rows `stride` bytes apart as the engine's picture; nothing when the
    /// bytes are fewer than the size says or the size is out of reason.
    static std::optional<engine::PixelImage> FromRgb(const std::uint8_t* data, std::size_t size, int width, int height, int stride);

    /// The size asked of the camera; it may answer with another.
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 480;

protected:
    bool Start(std::string& why) override;
    void Stop() override;
    std::optional<engine::PixelImage> Frame(bool wanted, std::string& why) override;

private:
    bool StartDevice(const std::filesystem::path& device, std::string& why);

    std::filesystem::path devices_;
    int fd_ = -1;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace app

/*
 * Camera and permission code is tried here without a real camera: temporary folders take the place
 * of the device folder, with plain files named like devices. FromRgb is tested apart from any
 * device, on byte buffers made up for each case. The remaining tests go from listing devices,
 * through failing to open one, to the answers DesktopPermissions gives as the folders change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "app/DesktopPermissions.h"
#include "app/V4l2Camera.h"

namespace {

TEST(V4l2Camera, TurnsRgbRowsIntoAPictureOnlyWhenTheBytesHoldIt) {
    struct Case {
        const char* name;
        std::size_t bytes;
        int width, height, stride;
        bool made;
    };
    // The last row needs no padding, so the least size is stride * (height - 1) + width * 3: with
    // a stride of 2000 that is 2000 * 479 + 1920 = 959,920 bytes, not 960,000. The 8 x 8 picture
    // has all its 192 bytes and is refused for its size alone.
    const Case cases[] = {
        {"tight rows", 640 * 480 * 3, 640, 480, 640 * 3, true},
        {"padded rows", 2000 * 480, 640, 480, 2000, true},
        {"last row unpadded", 2000 * 479 + 640 * 3, 640, 480, 2000, true},
        {"a byte short", 640 * 480 * 3 - 1, 640, 480, 640 * 3, false},
        {"rows narrower than the width", 640 * 480 * 3, 640, 480, 600, false},
        {"too small a picture", 8 * 8 * 3, 8, 8, 24, false},
        {"too large a picture", 64, 9000, 16, 27000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> data(c.bytes, 7);
        // One byte differs from the rest, so the check on rgba[0] shows that the first input byte
        // became the first red value.
        if (!data.empty()) data[0] = 200;
        const auto picture = app::V4l2Camera::FromRgb(data.data(), data.size(), c.width, c.height, c.stride);
        ASSERT_EQ(picture.has_value(), c.made);
        if (!picture) continue;
        EXPECT_EQ(picture->width, c.width);
        // Row padding must not be carried over: 640 x 480 gives 1,228,800 bytes whether the stride
        // was 1920 or 2000.
        EXPECT_EQ(picture->rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        EXPECT_EQ(picture->rgba[0], 200);
        EXPECT_EQ(picture->rgba[3], 255) << "opaque";
    }
}

TEST(V4l2Camera, FindsTheVideoDevicesInOrder) {
    const test::TempDir dev("dev");
    for (const char* name : {"video10", "video2", "video0", "videox", "vide1", "null"}) dev.Write(name, "");
    const std::vector<std::filesystem::path> found = app::V4l2Camera::Devices(dev);
    // The order is by number; sorted as text, "video10" would come before "video2".
    EXPECT_EQ(found, (std::vector<std::filesystem::path>{dev / "video0", dev / "video2", dev / "video10"}));
}

// No camera, or something that is not one: the camera says why and nothing is left open.
TEST(V4l2Camera, WithoutACameraOpeningFailsWithTheReason) {
    const test::TempDir dev("dev");
    std::vector<std::string> errors;
    {
        app::V4l2Camera none(dev.Path());
        // Subscribed before Open, so that a failure reported during that call is counted.
        none.Error.Subscribe([&](const std::string& why) { errors.push_back(why); });
        EXPECT_FALSE(none.Open());
        none.TakePicture();
        none.Poll();
        // One message for the three calls together: using a camera that did not open must not add
        // more.
        EXPECT_EQ(errors.size(), 1u);
    }
    // Now a device name is found, so opening has to fail on what the file is, not on an empty
    // folder.
    dev.Write("video0", "a plain file, not a camera");
    app::V4l2Camera notACamera(dev.Path());
    EXPECT_FALSE(notACamera.Open());
    EXPECT_FALSE(notACamera.IsOpen());
}

TEST(DesktopPermissions, AllowsWhatCanBeUsed) {
    const test::TempDir dev("dev");
    const test::TempDir pictures("pictures");
    ::setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), 1);
    // The same object answers throughout while the folders and the variable change, so Granted has
    // to look afresh at each call.
    app::DesktopPermissions permissions(dev.Path());
    EXPECT_TRUE(permissions.Granted(engine::DeviceAccess::Camera)) << "no camera is nothing to refuse";
    dev.Write("video0", "");
    EXPECT_TRUE(permissions.Granted(engine::DeviceAccess::Camera));
    EXPECT_TRUE(permissions.Granted(engine::DeviceAccess::Pictures));
    const std::filesystem::path file = pictures.Write("file", "x");
    ::setenv("XDG_PICTURES_DIR", (file / "Pictures").c_str(), 1);
    EXPECT_FALSE(permissions.Granted(engine::DeviceAccess::Pictures)) << "a file where the folder would be";
    ::unsetenv("XDG_PICTURES_DIR");
}

}  // namespace

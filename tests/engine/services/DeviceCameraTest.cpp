/*
 * Drives a scripted camera through opening, asking for a picture, polling and closing, and checks
 * what it reports. Answers come through four events, which a small recorder turns into one ordered
 * list of strings, so a missing, doubled or misplaced answer shows up as a different list. Time
 * passes only through Poll, so the tests count polls rather than wait. The live picture is read
 * from the camera directly and is checked apart from the asked one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/DeviceCamera.h"
#include "engine/services/ScriptedDeviceCamera.h"

namespace {

// The width is cast before multiplying, so the product is worked out in size_t and not in int. A
// 640 by 480 picture gets 1,228,800 bytes, four a pixel.
engine::PixelImage Picture(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
}

/// Every answer the camera gave, in order.
struct Answers {
    // The handlers capture this, so the recorder must stay where it was built for as long as the
    // camera raises events. It notes only that an error came, not its text, so the wording can
    // change freely.
    explicit Answers(engine::DeviceCamera& camera) {
        camera.PictureLoaded.Subscribe([this](const engine::PixelImage& p) { seen.push_back("loaded " + std::to_string(p.width)); });
        camera.PictureSaved.Subscribe([this](const std::string& path) { seen.push_back("saved " + path); });
        camera.Error.Subscribe([this](const std::string&) { seen.push_back("error"); });
        camera.Cancelled.Subscribe([this] { seen.push_back("cancelled"); });
    }
    std::vector<std::string> seen;
};

TEST(DeviceCamera, AcceptsOnlyPicturesOfAShowableSize) {
    struct Case {
        const char* name;
        engine::PixelImage picture;
        bool accepted;
    };
    engine::PixelImage shortBytes = Picture(640, 480);
    // One byte fewer than width * height * 4, with the size itself still acceptable, so only the
    // byte count can cause the refusal.
    shortBytes.rgba.pop_back();
    // The width cases sit on both sides of each limit: 16 and 8192 pass, 15 and 8193 fail.
    const Case cases[] = {
        {"webcam", Picture(640, 480), true},
        {"smallest", Picture(16, 16), true},
        {"largest", Picture(8192, 16), true},
        {"too narrow", Picture(15, 480), false},
        {"too wide", Picture(8193, 16), false},
        {"empty", {}, false},
        {"bytes short of its size", shortBytes, false},
        {"negative", {-4, 4, {}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::DeviceCamera::Acceptable(c.picture), c.accepted);
    }
}

// Each ask gets exactly one answer, and only at a Poll after it, never inside the ask.
TEST(DeviceCamera, AnswersEachAskOnceAtALaterPoll) {
    struct Case {
        const char* name;
        bool hasCamera;
        std::vector<engine::ScriptedDeviceCamera::Reply> replies;
        std::vector<std::string> answers;
    };
    using Reply = engine::ScriptedDeviceCamera::Reply;
    // An empty reply list leaves the camera to its default, which delivers the picture. A kept
    // copy raises two events for one ask, the saved path before the picture.
    const Case cases[] = {
        {"picture", true, {}, {"loaded 640"}},
        {"no camera", false, {}, {"error"}},
        {"cancelled", true, {Reply::Cancel}, {"cancelled"}},
        {"kept a copy", true, {Reply::PictureAndSaved}, {"saved /camera/copy.jpg", "loaded 640"}},
        {"never answers", true, {Reply::Silence}, {"error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScriptedDeviceCamera camera;
        if (c.hasCamera) camera.picture = Picture(640, 480);
        camera.replies.assign(c.replies.begin(), c.replies.end());
        Answers answers(camera);
        camera.TakePicture();
        EXPECT_TRUE(answers.seen.empty()) << "answered inside the ask";
        // Silence has to become an error within ASK_POLLS polls. The five extra polls give a
        // second, unwanted answer the chance to appear in the list.
        for (int poll = 0; poll < engine::DeviceCamera::ASK_POLLS + 5; ++poll) camera.Poll();
        EXPECT_EQ(answers.seen, c.answers);
    }
}

TEST(DeviceCamera, ShowsTheLivePictureOnlyWhileOpen) {
    engine::ScriptedDeviceCamera camera(Picture(640, 480));
    EXPECT_TRUE(camera.Open());
    camera.Poll();
    EXPECT_EQ(camera.LivePicture().width, 640);
    const std::uint64_t number = camera.LiveNumber();
    camera.Poll();
    EXPECT_EQ(camera.LiveNumber(), number) << "a still camera sends its picture once";
    camera.Close();
    // Closing must drop the picture at once, and the poll after it must not bring the picture
    // back.
    EXPECT_TRUE(camera.LivePicture().Empty());
    camera.Poll();
    EXPECT_TRUE(camera.LivePicture().Empty());
}

TEST(DeviceCamera, ClosingWhileAPictureIsAskedCancelsIt) {
    engine::ScriptedDeviceCamera camera(Picture(640, 480));
    // Silence keeps the ask pending, so Close finds it still open. Polling past the limit
    // afterwards shows that the cancelled ask does not also run out into an error.
    camera.replies = {engine::ScriptedDeviceCamera::Reply::Silence};
    Answers answers(camera);
    camera.TakePicture();
    camera.Poll();
    camera.Close();
    for (int poll = 0; poll < engine::DeviceCamera::ASK_POLLS + 5; ++poll) camera.Poll();
    EXPECT_EQ(answers.seen, std::vector<std::string>{"cancelled"});
}

// A camera that sends a picture of an odd size shows nothing and says so; it never crashes a viewer.
TEST(DeviceCamera, AnOddPictureIsAnErrorNotAPicture) {
    // Four pixels a side is below the smallest accepted size of 16. The single "error" at the end
    // covers both the live poll and the ask, so the two together may report only once.
    engine::ScriptedDeviceCamera camera(Picture(4, 4));
    Answers answers(camera);
    camera.Open();
    camera.Poll();
    EXPECT_TRUE(camera.LivePicture().Empty());
    camera.TakePicture();
    camera.Poll();
    EXPECT_EQ(answers.seen, std::vector<std::string>{"error"});
}

}  // namespace

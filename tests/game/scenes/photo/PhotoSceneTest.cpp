/*
 * Plays the photo corner through the running game, from entering it to framing, taking and saving
 * a photo and going home. Apart from the room button's test, each test builds a test::PhotoCorner,
 * which installs the scripted camera and permissions and taps its way in from the room. The tests
 * then press controls, push platform events or call the components directly, and read the result
 * from the components, the trace and the saved files. The camera's picture and replies and the
 * missing permissions have to be set before the press that should meet them. Trace events and
 * dialog counts add up over a test, so later checks expect the running total.
 */
#include <gtest/gtest.h>

#include "PictureRead.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/photo/PhotoScene.h"
#include "game/scenes/photo/Polaroid.h"
#include "game/scenes/photo/PhotoCornerFixture.h"

namespace {

using Reply = engine::ScriptedDeviceCamera::Reply;

// The object must exist and have a RectTransform, as neither is checked here. The result is in
// screen pixels with y up, the form MeanDifference takes.
engine::Rect ScreenRectOf(engine::GameObject* object) { return object->GetComponent<engine::RectTransform>()->ScreenRect(); }

// The corner is entered twice because each way home uses up a visit, which also shows that it
// opens again after the camera was closed.
TEST(PhotoCorner, OpensFromTheRoomWithTheLiveCameraAndGoesHomeByBackAndHouse) {
    test::PhotoCorner p;
    ASSERT_EQ(p.g.Scene(), PhotoScene::NAME);
    ASSERT_NE(p.Photo(), nullptr);
    EXPECT_TRUE(p.Photo()->HasPicture()) << "the live picture shows in the frame";
    EXPECT_TRUE(p.Capture()->cameraOnSign->ActiveInHierarchy()) << "with the camera-on sign";
    EXPECT_FALSE(p.g.Shared("SettingButtons")->ActiveInHierarchy()) << "the shared interface is hidden";
    p.g.PressBack();
    EXPECT_EQ(p.g.Scene(), "Start");
    EXPECT_FALSE(engine::DeviceCamera::For(p.g.t.runtime).IsOpen()) << "the camera is off outside the photo corner";
    EXPECT_TRUE(p.g.Shared("SettingButtons/PolaroidButton")->ActiveInHierarchy());

    p.g.Tap(p.g.Shared("SettingButtons/PolaroidButton"));
    p.g.Settle();
    ASSERT_EQ(p.g.Scene(), PhotoScene::NAME);
    p.Press("HomeButton");
    p.g.Settle();
    EXPECT_EQ(p.g.Scene(), "Start");
}

// The camera button belongs to the room: hidden in every activity.
TEST(PhotoCorner, TheCameraButtonShowsInTheRoomOnly) {
    test::WholeGame g;
    engine::GameObject* button = g.Shared("SettingButtons/PolaroidButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveInHierarchy());
    // This load goes straight to the runtime and the return goes through MySceneManager, so the
    // button has to follow the scene by either route.
    g.t.runtime.GetScenes().LoadScene("Brushing");
    g.Settle();
    // ActiveSelf asks about the button itself, so a hidden parent would not be enough to pass. The
    // checks in the room use ActiveInHierarchy, which needs the parents shown too.
    EXPECT_FALSE(button->ActiveSelf());
    MySceneManager::Instance()->LoadScene("Start", ActivityType::OTHERS, true);
    g.Settle();
    EXPECT_TRUE(button->ActiveInHierarchy());
}

// A 4000 x 3000 landscape photo is shown at 800 x 600, a portrait one at 600 x 800, a square one at 600 x 600.
TEST(PhotoCorner, ShowsAPhotoSixHundredOnItsShortSide) {
    test::PhotoCorner p;
    struct Case {
        int width, height;
        glm::vec2 size;
        float maxMove;
    };
    // The short side is scaled to 600: 4000 x 3000 times 600 / 3000 gives 800 x 600. The expected
    // maxMove is a sixth of the longer shown side, so 800 / 6 = 133.333 and 600 / 6 = 100.
    for (const Case c : {Case{4000, 3000, {800, 600}, 133.333f}, Case{3000, 4000, {600, 800}, 133.333f}, Case{900, 900, {600, 600}, 100.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        p.Photo()->ResizeAndApply(engine::Texture::FromPixels(test::Quarters(c.width, c.height)));
        EXPECT_EQ(p.Photo()->Size(), c.size);
        EXPECT_EQ(p.Photo()->initialSize, c.size);
        EXPECT_NEAR(p.Photo()->maxMoveForSize, c.maxMove, 1e-3f);
        EXPECT_EQ(p.Photo()->Position(), glm::vec2(0.0f));
    }
}

// Pinching stops at half and at three times the first size on each axis; dragging stops a
// quarter of the current size from the frame's centre, and a smaller photo is pulled back in.
TEST(PhotoCorner, PinchAndDragStopAtTheFramesLimits) {
    test::PhotoCorner p;
    CapturedImage& photo = *p.Photo();
    photo.ResizeAndApply(engine::Texture::FromPixels(test::Quarters(800, 600)));
    // Forty steps are far more than needed: 1.1 to the 11th is about 2.85 and to the 12th about
    // 3.14, so the limit of three is met at the twelfth step and the rest must change nothing.
    for (int i = 0; i < 40; ++i) photo.Pinch(1.1f);
    EXPECT_EQ(photo.Size(), glm::vec2(2400, 1800));
    // The value follows the current size, not the first one: 2400 / 6 = 400.
    EXPECT_NEAR(photo.maxMoveForSize, 400.0f, 1e-3f);
    // Unlimited, ten drags would reach 5000. They stop at 2400 / 4 = 600 and 1800 / 4 = 450, each
    // axis on its own and with its sign kept.
    for (int i = 0; i < 10; ++i) photo.Drag({500, -500});
    EXPECT_EQ(photo.Position(), glm::vec2(600, -450));
    // From three times the first size, 0.9 per step passes one half at the 18th step, so sixty
    // steps surely rest on the lower limit.
    for (int i = 0; i < 60; ++i) photo.Pinch(0.9f);
    EXPECT_EQ(photo.Size(), glm::vec2(400, 300));
    // A drag of zero adds no movement, so the position is purely the limit at the new size: 400 /
    // 4 = 100 and 300 / 4 = 75, on the same side as before.
    photo.Drag({0, 0});
    EXPECT_EQ(photo.Position(), glm::vec2(100, -75));
}

// The mouse wheel pinches and the held mouse drags, through the real input, only when the
// drag starts on the photo.
TEST(PhotoCorner, TheMouseWheelPinchesAndTheMouseDragsThePhoto) {
    test::PhotoCorner p;
    CapturedImage& photo = *p.Photo();
    const glm::vec2 start = photo.Size();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::Wheel, .value = 2.0f});
    p.g.t.Step();
    // Each wheel unit is worth a factor of 1.1, so a value of 2 gives 1.1 * 1.1 = 1.21.
    EXPECT_NEAR(photo.Size().x, start.x * 1.21f, 0.5f);
    // The point is taken from the photo's parent because the photo's own rectangle changes as it
    // is pinched and dragged.
    const glm::vec2 centre = ScreenRectOf(photo.Host().transform.Parent() ? &photo.Host().transform.Parent()->Owner() : nullptr).Center();
    const glm::vec2 before = photo.Position();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = centre});
    // Each event gets its own frame, so the press, the move and the release are seen one after the
    // other.
    p.g.t.Step();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerMove, .position = centre + glm::vec2(30, 0)});
    p.g.t.Step();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = centre + glm::vec2(30, 0)});
    p.g.t.Step();
    // The pointer moves in screen pixels and the photo in its own layout units, so the check asks
    // for the direction and a least distance, not for exactly 30.
    EXPECT_GT(photo.Position().x, before.x + 10.0f) << "the photo followed the mouse";
    EXPECT_NEAR(photo.Position().y, before.y, 1e-3f);
    const glm::vec2 after = photo.Position();
    // A point near the screen's corner, off the photo. The move from here is longer than the first
    // drag, so a photo that wrongly followed would show it.
    const glm::vec2 outside{20, 20};
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = outside});
    p.g.t.Step();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerMove, .position = outside + glm::vec2(40, 0)});
    p.g.t.Step();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = outside + glm::vec2(40, 0)});
    p.g.t.Step();
    EXPECT_EQ(photo.Position(), after) << "a drag begun outside the photo leaves it";
}

// On a touch screen two fingers spreading pinch the photo bigger, and moving together drag it.
TEST(PhotoCorner, TwoFingersPinchAndDragThePhoto) {
    test::PhotoCorner p;
    CapturedImage& photo = *p.Photo();
    const glm::vec2 centre = ScreenRectOf(&photo.HostTransform().Parent()->Owner()).Center();
    const glm::vec2 size = photo.Size();
    using Kind = engine::PlatformEvent::Kind;
    // Both events are pushed before the one step, so the fingers move within the same frame.
    // Stepping between them would change their distance halfway and turn a plain drag into a
    // pinch.
    const auto fingers = [&](Kind kind, glm::vec2 a, glm::vec2 b) {
        p.g.t.platform.Push({.kind = kind, .position = a, .finger = 1});
        p.g.t.platform.Push({.kind = kind, .position = b, .finger = 2});
        p.g.t.Step();
    };
    fingers(Kind::FingerDown, centre - glm::vec2(50, 0), centre + glm::vec2(50, 0));
    fingers(Kind::FingerMove, centre - glm::vec2(75, 0), centre + glm::vec2(75, 0));
    // The fingers go from 100 pixels apart to 150, hence the factor 1.5.
    EXPECT_NEAR(photo.Size().x, size.x * 1.5f, 1.0f) << "spread by half again";
    const glm::vec2 at = photo.Position();
    // The fingers stay 150 apart and only their midpoint rises, by 20, so this is a drag without a
    // pinch.
    fingers(Kind::FingerMove, centre + glm::vec2(-75, 20), centre + glm::vec2(75, 20));
    EXPECT_GT(photo.Position().y, at.y + 5.0f) << "both fingers up: the photo goes up";
    fingers(Kind::FingerUp, centre + glm::vec2(-75, 20), centre + glm::vec2(75, 20));
}

// The selection wraps at both ends, and the photo is moved under the window of the chosen frame
// while the frame left behind is switched off.
TEST(PhotoCorner, TheArrowsGoRoundTheFramesAndTakeThePhotoAlong) {
    test::PhotoCorner p;
    PolaroidBrowser& browser = *p.Browser();
    const int frames = static_cast<int>(browser.polaroids.size());
    ASSERT_GE(frames, 2);
    EXPECT_EQ(browser.selected, 0);
    // Moved off centre first, so that the zero position after the change of frame proves a reset.
    p.Photo()->Drag({50, 50});
    p.Press("PreviousFrame");
    EXPECT_EQ(browser.selected, frames - 1) << "before the first comes the last";
    Polaroid& last = *browser.polaroids.back();
    EXPECT_TRUE(last.Host().ActiveSelf());
    EXPECT_FALSE(browser.polaroids.front()->Host().ActiveSelf());
    EXPECT_EQ(&p.Photo()->HostTransform().Parent()->Owner(), last.parent.Get());
    EXPECT_EQ(p.Photo()->Position(), glm::vec2(0.0f)) << "placed at the window's centre";
    p.Press("NextFrame");
    EXPECT_EQ(browser.selected, 0) << "after the last comes the first";
}

// Taking a photo: the cover stands a second, the photo freezes in the frame with a shutter
// click; a cancel leaves the photo there was; a resume with the cover up closes it.
TEST(PhotoCorner, TakingAPhotoCoversTheScreenThenFreezesThePicture) {
    test::PhotoCorner p;
    p.camera->picture = test::Quarters(1280, 720);
    p.Press("TakeButton");
    // The press includes the time the cover stands, so by now it has opened and closed again.
    EXPECT_FALSE(p.CoverOpen());
    ASSERT_EQ(p.g.t.Events("photo_taken").size(), 1u);
    EXPECT_EQ(p.g.t.Events("photo_taken")[0]["width"], 1280);
    // The short side, 720, becomes 600, so the width is 600 * 1280 / 720, about 1066.67.
    EXPECT_NEAR(p.Photo()->Size().x, 600.0f * 1280 / 720, 1e-2f);

    p.camera->replies = {Reply::Cancel};
    // The picture on offer is now square. Had the cancelled photo been taken anyway, the width
    // would be 600, not the 1066.67 still expected below.
    p.camera->picture = test::Quarters(640, 640);
    p.Press("TakeButton");
    EXPECT_FALSE(p.CoverOpen());
    EXPECT_EQ(p.g.t.Events("photo_taken").size(), 1u);
    EXPECT_NEAR(p.Photo()->Size().x, 600.0f * 1280 / 720, 1e-2f) << "the old photo stays";

    // With no answer from the camera, nothing but the resume is left to close the cover.
    p.camera->replies = {Reply::Silence};
    const glm::vec2 take = ScreenRectOf(p.Control("TakeButton")).Center();
    // The tap is pushed by hand so that only a few frames pass, and the cover can be checked while
    // it is still up.
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = take});
    p.g.t.Step();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = take});
    p.g.t.Step(10);
    ASSERT_TRUE(p.CoverOpen());
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::Paused});
    p.g.t.Step();
    p.g.t.platform.Push({.kind = engine::PlatformEvent::Kind::Resumed});
    p.g.t.Step();
    EXPECT_FALSE(p.CoverOpen()) << "a camera that came back without an answer leaves no cover";
}

// No camera (none there, or a --camera file that is not a picture): a clear dialog, and the boy
// posing is the photo, so the child still has one to frame and save.
TEST(PhotoCorner, WithoutACameraTheBoyPosesInstead) {
    test::PhotoCorner p(std::nullopt);
    EXPECT_FALSE(p.Photo()->HasPicture());
    EXPECT_FALSE(p.Capture()->cameraOnSign->ActiveInHierarchy()) << "no camera-on sign without a camera";
    p.Press("TakeButton");
    EXPECT_FALSE(p.CoverOpen());
    EXPECT_EQ(p.Dialogs("Dialog_NoCamera"), 1);
    ASSERT_TRUE(p.Photo()->HasPicture());
    // Its short side is 600 already, so the picture is shown at its own size.
    EXPECT_EQ(p.Photo()->Size(), glm::vec2(800, 600)) << "the boy's 800 x 600 picture";
}

// Missing permissions: the one-button dialog, then both are asked for; a camera still refused
// gets the boy's picture; saving waits for the next press.
TEST(PhotoCorner, MissingPermissionsShowTheDialogThenAskForBoth) {
    test::PhotoCorner p;
    p.permissions->missing[engine::DeviceAccess::Camera] = "no camera device can be read";
    p.Press("TakeButton");
    ASSERT_EQ(p.Dialogs("Dialog_StorageAndCameraPermissions"), 1);
    EXPECT_EQ(p.g.t.Events("permission_asked").size(), 3u) << "only the start's three so far";
    ASSERT_NE(p.TopDialog(), nullptr);
    // Closing the dialog is what starts the asking: the count stays at three while it is open and
    // is five afterwards, one more each for camera and storage.
    p.TopDialog()->ClosePanel();
    p.g.Settle();
    EXPECT_EQ(p.g.t.Events("permission_asked").size(), 5u) << "camera and storage asked for";
    EXPECT_EQ(p.Dialogs("Dialog_NoCamera"), 1);
    EXPECT_EQ(p.Photo()->Size(), glm::vec2(800, 600)) << "the boy posed";

    const test::TemporaryPictures pictures;
    // Assigning the whole map also drops the camera's entry, so storage alone is missing for the
    // save.
    p.permissions->missing = {{engine::DeviceAccess::Pictures, "read-only"}};
    if (p.TopDialog()) p.TopDialog()->ClosePanel();
    p.g.Settle();
    p.Press("SaveButton");
    // The second showing: the first came from the take button above.
    EXPECT_EQ(p.Dialogs("Dialog_StorageAndCameraPermissions"), 2);
    p.TopDialog()->ClosePanel();
    p.g.Settle();
    // Closing the dialog does not resume the save by itself.
    EXPECT_TRUE(p.g.t.Events("photo_saved").empty());
    EXPECT_TRUE(pictures.Photos().empty());
}

// The saved photo is the whole screen with the watermark and without the controls; the
// screen itself never shows the watermark, and the controls come back.
TEST(PhotoCorner, SavesTheScreenWithTheWatermarkAndWithoutTheControls) {
    const test::TemporaryPictures pictures;
    test::PhotoCorner p;
    p.Press("TakeButton");
    // The reference for all comparisons below: the photo is in its frame, the controls are visible
    // and the watermark is hidden.
    const engine::PixelImage before = p.Screen();
    p.Press("SaveButton");
    ASSERT_EQ(p.g.t.Events("photo_saved").size(), 1u);
    const std::vector<std::filesystem::path> photos = pictures.Photos();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].filename().string().rfind("BimblySnaps_", 0), 0u);
    EXPECT_EQ(photos[0].extension(), ".jpg");
    EXPECT_EQ(p.Dialogs("Dialog_PhotoSavedToGallery"), 1);

    const engine::PixelImage saved = test::ReadPicture(photos[0]);
    ASSERT_EQ(saved.width, before.width);
    ASSERT_EQ(saved.height, before.height);
    const engine::Rect mark = ScreenRectOf(p.Capture()->watermark.Get());
    const engine::Rect take = ScreenRectOf(p.Control("TakeButton"));
    // The first frame is still the selected one, as no arrow was pressed, so its window holds the
    // photo.
    const engine::Rect window = ScreenRectOf(p.Browser()->polaroids.front()->parent.Get());
    // The differences are means per colour channel on a scale of 0 to 255. A changed area must
    // exceed 12, while the unchanged window may differ by up to 6 because the saved file is a JPEG
    // and loses some detail.
    EXPECT_GT(test::MeanDifference(saved, before, mark), 12.0) << "the watermark is on the photo";
    EXPECT_GT(test::MeanDifference(saved, before, take), 12.0) << "the take button is not";
    EXPECT_LT(test::MeanDifference(saved, before, window), 6.0) << "the photo in its frame is";

    if (p.TopDialog()) p.TopDialog()->ClosePanel();
    p.g.Settle();
    EXPECT_FALSE(p.Capture()->watermark->ActiveSelf());
    EXPECT_EQ(p.Capture()->ui->alpha, 1.0f);
    // Both pictures are direct screen reads with no JPEG between them, so the limit is tighter
    // here.
    EXPECT_LT(test::MeanDifference(p.Screen(), before, mark), 2.0) << "the screen never shows the watermark";
}

// Every failure of the save brings the controls back and writes nothing anywhere.
TEST(PhotoCorner, AFailedSaveSaysSoAndBringsTheControlsBack) {
    const test::TemporaryPictures pictures;
    std::filesystem::create_directories(pictures.dir.Path());
    // A plain file already has the photo folder's name, so the folder cannot be created and the
    // save has to fail.
    pictures.dir.Write(CaptureImage::PHOTO_FOLDER, "a file where the folder would go");
    test::PhotoCorner p;
    p.Press("SaveButton");
    EXPECT_EQ(p.Dialogs("Dialog_PhotoNotSavedToGallery"), 1);
    EXPECT_TRUE(p.g.t.Events("photo_saved").empty());
    EXPECT_EQ(p.Capture()->ui->alpha, 1.0f);
    EXPECT_FALSE(p.Capture()->watermark->ActiveSelf());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures.dir.Path()), std::filesystem::directory_iterator()), 1)
        << "nothing but the file that was there";
    if (p.TopDialog()) p.TopDialog()->ClosePanel();
    p.g.Settle();
    p.Press("SaveButton");
    // A second dialog shows that the first failure did not leave the capture stuck as busy.
    EXPECT_EQ(p.Dialogs("Dialog_PhotoNotSavedToGallery"), 2) << "the save button still answers";
}

// The back key closes the top dialog before it goes home.
TEST(PhotoCorner, BackClosesTheDialogFirst) {
    test::PhotoCorner p(std::nullopt);
    // Without a camera this press ends in a dialog, which the first back key then uses up, so it
    // takes a second one to leave.
    p.Press("TakeButton");
    ASSERT_NE(p.TopDialog(), nullptr);
    p.g.PressBack();
    EXPECT_EQ(p.g.Scene(), PhotoScene::NAME);
    EXPECT_EQ(p.TopDialog(), nullptr);
    p.g.PressBack();
    EXPECT_EQ(p.g.Scene(), "Start");
}

}  // namespace

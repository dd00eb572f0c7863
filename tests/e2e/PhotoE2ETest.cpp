/*
 * Runs the real program as a separate process, gives it a scripted visit to the photo scene or
 * random play, and judges it by what it leaves on disk. Each test works in a temporary folder,
 * waits for the program to exit with 0, and only then reads the trace or looks into the folders.
 * ProgramRun points the user's picture folder into that same temporary folder, so a photo saved
 * there can be told from one kept in the data folder.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "PictureRead.h"
#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/core/PixelImage.h"

using e2e::ProgramRun;

namespace {

// Take, pinch with the wheel, drag, save, close the dialog; the buttons' places at 1280x720 (fractions, y up).
constexpr const char* PHOTO_VISIT = R"([
 {"t": 2.0, "touch": "down", "x": 0.902, "y": 0.66}, {"t": 2.1, "touch": "up", "x": 0.902, "y": 0.66},
 {"t": 4.5, "wheel": 3},
 {"t": 5.0, "touch": "drag", "x": 0.5, "y": 0.55, "to": [0.56, 0.5], "duration": 0.5},
 {"t": 7.0, "touch": "down", "x": 0.902, "y": 0.34}, {"t": 7.1, "touch": "up", "x": 0.902, "y": 0.34},
 {"t": 8.0, "touch": "down", "x": 0.5, "y": 0.3}, {"t": 8.1, "touch": "up", "x": 0.5, "y": 0.3}])";

/// Mean difference per channel within x0..x1, y0..y1 (pixels, y down).
double Difference(const engine::PixelImage& a, const engine::PixelImage& b, int x0, int y0, int x1, int y1) {
    double sum = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                // Four bytes per pixel, row after row from the top; c stops at 2, so alpha is left
                // out. Both pictures are read with a's width, so they must be equally wide. At
                // width 1280, x 490 and y 530 start at byte (530 * 1280 + 490) * 4 = 2715560.
                const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4 + c;
                sum += std::abs(int(a.rgba[at]) - int(b.rgba[at]));
            }
    // Three channels per pixel: 300 by 70 pixels give 63000 samples. An empty rectangle would be
    // zero divided by zero, so x0 must be below x1 and y0 below y1.
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

void WriteCameraPicture(const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 170, 90, 255));
    // The first fill covers the whole surface, so this one has to come after it: it repaints
    // columns 320 to 639 and leaves the left half green.
    const SDL_Rect half{320, 0, 320, 480};
    SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, 230, 60, 160, 255));
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

}  // namespace

// The real program, its camera a picture: the photo is taken, pinched, dragged and saved as a
// JPEG in the Pictures folder, with the frame and the watermark and without the buttons.
TEST(PhotoE2E, TakesPinchesDragsAndSavesAPhotoIntoPictures) {
    const test::TempDir dir("e2e-photo");
    WriteCameraPicture(dir / "camera.png");
    dir.Write("visit.json", PHOTO_VISIT);
    const auto trace = dir / "trace.jsonl";
    // The script's last touch ends at 8.1 s, about frame 486 at 60 frames a second, so the
    // screenshot at frame 530 comes after the tap that closes the dialog. The paths stand in
    // single quotes because a shell reads the command.
    ASSERT_EQ(ProgramRun::Run("--headless --scene Polaroid --camera '" + (dir / "camera.png").string() + "' --script '" +
                                  (dir / "visit.json").string() + "' --frames 540 --screenshot 530:'" + (dir / "after.png").string() +
                                  "' --data-dir '" + (dir / "data").string() + "' --trace '" + trace.string() + "'",
                              dir),
              0);
    int taken = 0, saved = 0;
    for (const auto& line : ProgramRun::ReadTrace(trace)) {
        // Each comparison adds 0 or 1, so a photo taken twice fails the test just as none does.
        taken += line["event"] == "photo_taken";
        saved += line["event"] == "photo_saved";
    }
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(saved, 1);
    std::vector<std::filesystem::path> photos;
    std::error_code ec;
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception, and the size check below reports it.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Pictures" / "Bimbly Boy", ec)) photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].extension(), ".jpg");
    const engine::PixelImage photo = test::ReadPicture(photos[0]);
    const engine::PixelImage screen = test::ReadPicture(dir / "after.png");
    ASSERT_EQ(photo.width, 1280);
    ASSERT_EQ(photo.height, 720);
    ASSERT_EQ(screen.width, 1280);
    EXPECT_GT(Difference(photo, screen, 490, 530, 790, 600), 12.0) << "the watermark is on the photo, not on the screen";
    // The script taps the button at 0.902, 0.66 with y up; with y down that is about pixel 1155,
    // 245, the middle of this rectangle.
    EXPECT_GT(Difference(photo, screen, 1100, 190, 1210, 300), 12.0) << "the take button is on the screen, not on the photo";
    // One picture is a JPEG and the other a PNG, so a small difference is allowed instead of
    // asking for equal pixels.
    EXPECT_LT(Difference(photo, screen, 470, 150, 810, 500), 6.0) << "the framed photo is on both";
}

// A --camera file that is not a picture is a camera that cannot be opened: the dialog says
// so, and the boy posing is the photo.
TEST(PhotoE2E, ACameraFileThatIsNoPictureGivesTheBoyPosing) {
    const test::TempDir dir("e2e-photo-bad");
    dir.Write("camera.png", "this is not a picture");
    dir.Write("visit.json", R"([{"t": 2.0, "touch": "down", "x": 0.902, "y": 0.66}, {"t": 2.1, "touch": "up", "x": 0.902, "y": 0.66}])");
    const auto trace = dir / "trace.jsonl";
    ASSERT_EQ(ProgramRun::Run("--headless --no-render --scene Polaroid --camera '" + (dir / "camera.png").string() + "' --script '" +
                                  (dir / "visit.json").string() + "' --frames 300 --data-dir '" + (dir / "data").string() + "' --trace '" +
                                  trace.string() + "'",
                              dir),
              0);
    bool dialog = false, posed = false;
    for (const auto& line : ProgramRun::ReadTrace(trace)) {
        dialog = dialog || (line["event"] == "dialog_opened" && line["headline"] == "Dialog_NoCamera");
        // Both flags stay set once true, so the order of the two events does not matter.
        posed = posed || (line["event"] == "photo_taken" && line["width"] == 800);
    }
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(posed);
}

// Random play saves its photos in its own data folder, never among the user's pictures.
TEST(PhotoE2E, RandomPlayKeepsItsPhotosInItsDataFolder) {
    int saving = 0;
    for (const int seed : {7, 8, 9}) {
        SCOPED_TRACE(seed);
        const test::TempDir dir("e2e-photo-monkey");
        ASSERT_EQ(ProgramRun::Run("--headless --no-render --scene Polaroid --monkey " + std::to_string(seed) + " --frames 2000 --data-dir '" +
                                      (dir / "data").string() + "'",
                                  dir),
                  0);
        std::error_code ec;
        // Run names this very path as the user's picture folder, so a photo that went there would
        // be found here.
        EXPECT_FALSE(std::filesystem::exists(dir / "Pictures", ec)) << "the user's Pictures folder";
        saving += std::filesystem::exists(dir / "data" / "Pictures" / "Bimbly Boy", ec);
    }
    EXPECT_GT(saving, 0) << "no seed saved a photo: the check above saw nothing";
}

/*
 * Checks PNG reading and JPEG writing through real files in a temporary folder. A generated
 * four-colour picture is saved by SDL_image and its bytes are decoded by the engine, whole or
 * after being damaged. The JPEG goes the other way, written by the engine and loaded by SDL_image,
 * so each format is checked against a second implementation. Damaged bytes must be refused with a
 * reason, and a failed write must leave no file.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/render/JpegFile.h"
#include "engine/render/PictureFile.h"

namespace {

// Each quarter is one flat colour: the top left is (230, 30, 90), the bottom right (20, 210, 90).
// Alpha is 255 throughout, so a format without alpha drops nothing.
engine::PixelImage Quarters(int width, int height) {
    engine::PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = x < width / 2 ? 230 : 20;
            p[1] = y < height / 2 ? 30 : 210;
            p[2] = 90;
            p[3] = 255;
        }
    return image;
}

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The surface borrows the image's pixels, so the image must outlive it and freeing the surface
// leaves them alone. Each call overwrites p.png in the folder.
std::vector<std::uint8_t> PngOf(const engine::PixelImage& image, const test::TempDir& dir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, (dir / "p.png").c_str());
    SDL_FreeSurface(surface);
    return Bytes(dir / "p.png");
}

TEST(PictureFile, ReadsAPngAsItsPixels) {
    const test::TempDir dir("png");
    const engine::PixelImage image = Quarters(64, 48);
    std::string why;
    const auto read = engine::DecodePng(PngOf(image, dir), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->width, 64);
    EXPECT_EQ(read->height, 48);
    EXPECT_EQ(read->rgba, image.rgba);
}

TEST(PictureFile, RefusesWhatIsNotAShowablePng) {
    const test::TempDir dir("png");
    std::vector<std::uint8_t> huge = PngOf(Quarters(32, 32), dir);
    // An 8-byte signature, a 4-byte chunk length and a 4-byte type come first, so byte 16 is the
    // top byte of the big-endian width: 32 becomes 0x7f000020.
    huge[16] = 0x7f;  // width of 2 billion pixels in the header
    std::vector<std::uint8_t> cut = PngOf(Quarters(32, 32), dir);
    cut.resize(cut.size() / 2);
    std::vector<std::uint8_t> longChunk = PngOf(Quarters(32, 32), dir);
    // The header chunk ends at 8 + 4 + 4 + 13 + 4 = 33, where the next chunk's length begins.
    longChunk[33] = 0x7f;  // the chunk after the header claims two gigabytes
    const std::string text = "GIF89a not a png at all, just words that fill a header";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}}, {"text", {text.begin(), text.end()}}, {"header promises a huge picture", huge}, {"cut in half", cut},
        {"a chunk longer than the file", longChunk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(engine::DecodePng(c.bytes, why));
        EXPECT_NE(why, "");
    }
    std::string why;
    EXPECT_FALSE(engine::ReadPngFile(dir / "missing.png", why));
}

TEST(JpegFile, WritesAJpegThatReadsBackAsThePicture) {
    const test::TempDir dir("jpeg");
    const engine::PixelImage image = Quarters(320, 240);
    std::string why;
    ASSERT_TRUE(engine::WriteJpegFile(image, 75, dir / "a.jpg", why)) << why;
    const std::vector<std::uint8_t> bytes = Bytes(dir / "a.jpg");
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "a JPEG";
    SDL_Surface* read = IMG_Load((dir / "a.jpg").c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 320);
    EXPECT_EQ(read->h, 240);
    EXPECT_EQ(read->format->BytesPerPixel, 3) << "24-bit colour, no alpha";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    // Row 60, column 40 is well inside the top-left quarter, which ends at column 160 and row 120,
    // so only JPEG's loss in flat colour needs the tolerance.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 60 * rgba->pitch + 40 * 4;
    EXPECT_NEAR(p[0], 230, 12);
    EXPECT_NEAR(p[1], 30, 12);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.jpg.part"));
}

TEST(JpegFile, AFailedWriteLeavesNothingBehind) {
    const test::TempDir dir("jpeg");
    std::string why;
    EXPECT_FALSE(engine::WriteJpegFile(Quarters(32, 32), 75, dir / "no-such-folder" / "a.jpg", why));
    EXPECT_NE(why, "");
    why.clear();
    // The folder exists this time, so the refusal has to come from the empty picture.
    EXPECT_FALSE(engine::WriteJpegFile({}, 75, dir / "empty.jpg", why));
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.jpg"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace

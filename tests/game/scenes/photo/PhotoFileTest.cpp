/*
 * Checks how a photo's file name follows from a calendar time and what a second save under the
 * same name does. The time is passed in, not read from the clock, so the names are exact and two
 * saves can share a second.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "TempDir.h"
#include "game/scenes/photo/PhotoCornerFixture.h"
#include "game/scenes/photo/PhotoFile.h"

namespace {

// std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(PhotoFile, IsNamedByTheLocalTimeToTheSecond) {
    EXPECT_EQ(PhotoFile::Name(At(2026, 12, 31, 9, 5, 7)), "BimblySnaps_2026-12-31_09-05-07.jpg");
    EXPECT_EQ(PhotoFile::Name(At(2027, 1, 2, 23, 59, 59)), "BimblySnaps_2027-01-02_23-59-59.jpg");
}

// The name has seconds only: a second photo in the same second replaces the first.
TEST(PhotoFile, TwoPhotosInOneSecondShareTheFileAndTheSecondStays) {
    const test::TempDir dir("photos");
    const std::tm now = At(2026, 12, 31, 9, 5, 7);
    std::string why;
    const std::filesystem::path first = PhotoFile::Save(test::Quarters(64, 48), dir / "Bimbly Boy", now, why);
    ASSERT_FALSE(first.empty()) << why;
    const std::filesystem::path second = PhotoFile::Save(test::Quarters(32, 16), dir / "Bimbly Boy", now, why);
    EXPECT_EQ(second, first);
    // A count of one also shows that saving leaves no extra file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Bimbly Boy"), std::filesystem::directory_iterator()), 1);
    SDL_Surface* kept = IMG_Load(first.c_str());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->w, 32) << "the second photo";
    SDL_FreeSurface(kept);
}

}  // namespace

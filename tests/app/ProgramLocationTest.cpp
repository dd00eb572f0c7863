#include <gtest/gtest.h>

#include "app/ProgramLocation.h"

namespace {

// The menu starts the game by bare name from some other folder: its place must still be its own.
TEST(ProgramLocation, IsTheProgramFilesFolderWhateverArgvZeroSays) {
    const std::filesystem::path expected = std::filesystem::path(BIMBLY_PROGRAM).parent_path();
    for (const char* argv0 : {"bimbly", "./bimbly", "/nowhere/bimbly", ""}) {
        SCOPED_TRACE(argv0);
        EXPECT_EQ(std::filesystem::weakly_canonical(app::ProgramDirectory(argv0)), std::filesystem::weakly_canonical(expected));
    }
}

}  // namespace

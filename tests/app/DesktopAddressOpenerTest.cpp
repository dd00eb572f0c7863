#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/DesktopAddressOpener.h"
#include "app/AnalyticsFileSink.h"
#include "app/DesktopServices.h"
#include "engine/core/Runtime.h"
#include "engine/services/RecordingAddressOpener.h"

namespace {

TEST(DesktopAddressOpener, PassesShellCharactersAsOneArgumentWithoutAShell) {
    const test::TempDir dir("opener");
    const auto out = dir / "args.txt";
    const auto marker = dir / "pwned";
    const auto program = dir / "fake-xdg-open";
    {
        // The inner scope closes the stream, so the script is complete on disk and no longer open
        // for writing when it is run. It writes its argument count on one line, then its first
        // argument unchanged.
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out.string() << "'\nprintf '%s' \"$1\" >> '" << out.string()
               << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    // In a shell the $(...) part would run touch and create the marker file, with ${IFS} standing
    // in for the space. Passed as a plain argument, it stays text.
    const std::string address = "https://a.example/?q=$(touch${IFS}" + marker.string() + ");x|y&z`id`";
    app::DesktopAddressOpener opener(program.string());
    EXPECT_EQ(opener.Command(address), (std::vector<std::string>{program.string(), address}));
    ASSERT_TRUE(opener.Open(address));
    // The script runs in a process of its own, so its output can be read only once it has ended.
    opener.WaitForChildren();

    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + address);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the address reached a shell";

    // An address with the file scheme is refused, and Open says so by returning false.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
}

TEST(DesktopServices, AWindowedRunOpensAddressesOnTheDesktopAndOthersOnlyRecordThem) {
    {
        // With nothing installed, the runtime falls back to the recording opener.
        engine::Runtime runtime;
        EXPECT_NE(dynamic_cast<engine::RecordingAddressOpener*>(&engine::AddressOpener::For(runtime)), nullptr);
    }
    const test::TempDir data("desktop-services");
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        engine::Runtime runtime;
        app::Options options;
        options.headless = headless;
        app::InstallDesktopServices(runtime, options, data.Path());
        const bool desktop = dynamic_cast<app::DesktopAddressOpener*>(&engine::AddressOpener::For(runtime)) != nullptr;
        EXPECT_EQ(desktop, !headless);
        // The file sink is expected in both modes; only the opener depends on having a window.
        EXPECT_NE(dynamic_cast<app::AnalyticsFileSink*>(&engine::AnalyticsSink::For(runtime)), nullptr);
    }
}

}  // namespace

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "engine/services/DesktopAddressOpener.h"
#include "engine/services/RecordingAddressOpener.h"

namespace {

struct Case {
    const char* name;
    std::string address;
    std::optional<std::string> opened;
};

TEST(AddressOpener, OpensOnlyWebAndStoreAddresses) {
    const Case cases[] = {
        {"https", "https://bimbly.example/faq", "https://bimbly.example/faq"},
        {"http in capitals", "HTTP://bimbly.example/", "HTTP://bimbly.example/"},
        {"store page", "market://details?id=com.bimbly.boy", "https://play.google.com/store/apps/details?id=com.bimbly.boy"},
        {"store with odd id", "market://details?id=a;b", std::nullopt},
        {"local file", "file:///etc/passwd", std::nullopt},
        {"script", "javascript:alert(1)", std::nullopt},
        {"no scheme", "bimbly.example", std::nullopt},
        {"no host", "https://", std::nullopt},
        {"host-less triple slash", "https:///etc/passwd", std::nullopt},
        {"option-like", "--help", std::nullopt},
        {"space", "https://a.example/ b", std::nullopt},
        {"newline", "https://a.example/\nrm", std::nullopt},
        {"empty", "", std::nullopt},
        {"too long", "https://a.example/" + std::string(3000, 'a'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RecordingAddressOpener opener;
        EXPECT_EQ(opener.Open(c.address), c.opened.has_value());
        if (c.opened)
            EXPECT_EQ(opener.opened, std::vector<std::string>{*c.opened});
        else
            EXPECT_TRUE(opener.opened.empty());
    }
}

TEST(AddressOpener, DesktopPassesShellCharactersAsOneArgumentWithoutAShell) {
    const test::TempDir dir("opener");
    const auto out = dir / "args.txt";
    const auto marker = dir / "pwned";
    const auto program = dir / "fake-xdg-open";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out.string() << "'\nprintf '%s' \"$1\" >> '" << out.string()
               << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const std::string address = "https://a.example/?q=$(touch${IFS}" + marker.string() + ");x|y&z`id`";
    engine::DesktopAddressOpener opener(program.string());
    EXPECT_EQ(opener.Command(address), (std::vector<std::string>{program.string(), address}));
    ASSERT_TRUE(opener.Open(address));
    opener.WaitForChildren();

    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + address);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the address reached a shell";

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
}

}  // namespace

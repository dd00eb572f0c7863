/*
 * Runs tables of addresses through the opener and compares each outcome with the exact string
 * expected, or with nothing for a refusal. Web and store addresses go through a recording opener,
 * whose return value and list of opened addresses must agree. File addresses go straight to the
 * static Accept, because their outcome depends on the folder passed along with them. A fixture
 * builds that folder on disk first, so the file rows meet real files, a real link and a real
 * neighbour folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/services/AddressOpener.h"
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
        // A new opener for each row, so the list holds this row's address or nothing.
        engine::RecordingAddressOpener opener;
        EXPECT_EQ(opener.Open(c.address), c.opened.has_value());
        if (c.opened)
            EXPECT_EQ(opener.opened, std::vector<std::string>{*c.opened});
        else
            EXPECT_TRUE(opener.opened.empty());
    }
}

// The game's own folder with a page, a link out of it and a neighbour folder beside it.
struct OwnFolder : ::testing::Test {
    // Must stay above assets, which is built from it: members are initialised in the order they
    // are declared.
    const test::TempDir root{"opener-own"};
    const std::filesystem::path assets = root / "assets";

    void SetUp() override {
        std::filesystem::create_directories(assets / "help");
        // Shares the leading text "assets" with the own folder, so comparing plain string prefixes
        // would wrongly let it in.
        std::filesystem::create_directories(root / "assets-other");
        std::ofstream(assets / "help" / "privacy.html") << "<p>privacy</p>";
        std::ofstream(root / "assets-other" / "page.html") << "<p>other</p>";
        std::ofstream(root / "secret.txt") << "secret";
        // The link's own path lies inside the folder while its target lies outside, so only
        // resolving the link shows that it leads out.
        std::filesystem::create_symlink(root / "secret.txt", assets / "help" / "link.html");
    }
};

TEST_F(OwnFolder, OpensFilesOnlyInsideTheGamesOwnFolder) {
    // The resolved path, so a link somewhere above the temporary folder cannot make the expected
    // text differ. It throws if the folder does not exist, hence the need for SetUp.
    const std::string own = std::filesystem::canonical(assets).string();
    const std::string page = own + "/help/privacy.html";
    // The climbing row goes from help up to assets and then to root, where secret.txt does exist,
    // so the refusal cannot be put down to a missing file.
    const Case cases[] = {
        {"own page", "file://" + page, "file://" + page},
        {"own page, scheme in capitals", "FILE://" + page, "file://" + page},
        {"system file", "file:///etc/passwd", std::nullopt},
        {"climbing out with ..", "file://" + own + "/help/../../secret.txt", std::nullopt},
        {"escaped dots", "file://" + own + "/help/%2e%2e/%2e%2e/secret.txt", std::nullopt},
        {"a link leading out", "file://" + own + "/help/link.html", std::nullopt},
        {"a folder whose name starts like it", "file://" + root.Path().string() + "/assets-other/page.html", std::nullopt},
        {"the folder itself", "file://" + own, std::nullopt},
        {"a page that is not there", "file://" + own + "/help/none.html", std::nullopt},
        {"relative path", "file://help/privacy.html", std::nullopt},
        {"host form", "file://localhost" + page, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::AddressOpener::Accept(c.address, assets), c.opened);
    }
    // The same page is accepted above when the folder is given.
    EXPECT_FALSE(engine::AddressOpener::Accept("file://" + page)) << "no own folder given, no file opens";
}
}  // namespace

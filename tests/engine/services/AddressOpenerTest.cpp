#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

}  // namespace

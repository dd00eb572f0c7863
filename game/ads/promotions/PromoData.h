#pragma once
#include <string>
#include <string_view>
#include <vector>

/// One promotion as the promotion file writes it.
struct PromoJsonData {
    /// A PromoLink reference: "scene:<name>" or a store id.
    std::string marketUrlPath;
    /// Asset path of the full-screen picture.
    std::string panelSpritePath;
    /// Phrase key of the line under the picture; empty for none.
    std::string titleKey;
};

/// The promotion file: {"promoJsonDatas": [{"marketUrlPath": …, "panelSpritePath": …}, …]}.
/// An entry that is not sound (not an object, a field missing or not a short text) is left
/// out and counted; a file that is not such an object gives no entries and one problem.
struct PromoJsonDatas {
    /// Far more than a house promotion ever rotates through.
    static constexpr std::size_t MAX_ENTRIES = 64;

    std::vector<PromoJsonData> promoJsonDatas;
    /// One line per part left out.
    std::vector<std::string> problems;

    static PromoJsonDatas Parse(std::string_view text);
};

/// One promotion ready to show.
struct PromoData {
    std::string marketUrl;
    std::string panelSprite;
    std::string titleKey;
};

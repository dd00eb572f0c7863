#pragma once

/// Where a store link sits; None sends no analytics event.
enum class PromotionType { MoreApps = 0, Promo = 1, None = 2 };

/// The store a link is for; only Google is used.
enum class MarketInfo { Google = 0, Amazon = 1, IOS = 2 };

constexpr const char* PromotionTypeName(PromotionType type) {
    switch (type) {
        case PromotionType::MoreApps: return "MoreApps";
        case PromotionType::Promo: return "Promo";
        case PromotionType::None: return "None";
    }
    return "None";
}

constexpr const char* MarketInfoName(MarketInfo market) {
    switch (market) {
        case MarketInfo::Google: return "Google";
        case MarketInfo::Amazon: return "Amazon";
        case MarketInfo::IOS: return "IOS";
    }
    return "Google";
}

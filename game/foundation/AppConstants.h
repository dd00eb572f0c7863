#pragma once

class AppConstants {
public:
    /// Data key of a push message whose value is a link to open.
    static constexpr const char* PROMOKEYWORD = "promo";
};

#pragma once
#include <cmath>
#include <cstddef>
#include <string_view>

namespace engine {

/// `value` held to [lo, hi]; NaN gives `fallback`. Every number read from outside data passes
/// here before it is stored, so a cast to an integer never overflows.
template <class T>
T ClampToRange(double value, T lo, T hi, T fallback) {
    if (std::isnan(value)) return fallback;
    if (value <= static_cast<double>(lo)) return lo;
    if (value >= static_cast<double>(hi)) return hi;
    return static_cast<T>(value);
}

/// The longest start of `text` within `maxBytes` that does not cut a UTF-8 character in two.
inline std::string_view TruncateUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace engine

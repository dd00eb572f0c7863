/*
 * Decides whether a reference names a scene or a store app and strips its prefix. Anything that
 * passes neither check yields no link.
 */
#include "game/ads/promotions/PromoLink.h"

#include <algorithm>

namespace {
// Store ids and scene names are short; anything longer is damage.
constexpr std::size_t MAX_REFERENCE = 256;

bool IsAppId(std::string_view id) {
    // Letters, digits and underscores in dot-separated parts, at least two of them.
    if (id.empty() || id.front() == '.' || id.back() == '.' || id.find("..") != std::string_view::npos) return false;
    // A single part such as "game" is refused; "com.game" passes.
    if (id.find('.') == std::string_view::npos) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

bool IsSceneName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would fail
        // the comparison without the cast.
        return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    });
}
}  // namespace

std::optional<PromoLink> PromoLink::Parse(std::string_view reference) {
    // The limit covers the prefix as well as the name.
    if (reference.size() > MAX_REFERENCE) return std::nullopt;
    if (reference.starts_with(SCENE_PREFIX)) {
        const std::string_view name = reference.substr(SCENE_PREFIX.size());
        if (!IsSceneName(name)) return std::nullopt;
        return PromoLink{Kind::Scene, std::string(name)};
    }
    // Both ways of writing a store id end in the same bare target, so StoreAddress can add the
    // prefix back once.
    if (reference.starts_with(STORE_PREFIX)) reference.remove_prefix(STORE_PREFIX.size());
    if (!IsAppId(reference)) return std::nullopt;
    return PromoLink{Kind::Store, std::string(reference)};
}

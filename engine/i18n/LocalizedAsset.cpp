/*
 * Builds an asset path from stem, underscore, language code and extension, falling back to English
 * when the wanted language has no such asset. The shorter overload takes the code from the
 * installed phrase table, if there is one.
 */
#include "engine/i18n/LocalizedAsset.h"

#include "engine/core/Assets.h"
#include "engine/i18n/Localization.h"

namespace engine {

std::string LocalizedAsset(const Assets& assets, std::string_view stem, std::string_view extension, std::string_view language) {
    const auto named = [&](std::string_view code) {
        std::string path(stem);
        path.append("_").append(code).append(extension);
        return path;
    };
    if (!language.empty()) {
        std::string own = named(language);
        if (assets.Exists(own)) return own;
    }
    // Returned without an Exists check, so the path may name an absent asset.
    return named("en");
}

std::string LocalizedAsset(const Assets& assets, std::string_view stem, std::string_view extension) {
    const Localization* phrases = Localization::Find();
    return LocalizedAsset(assets, stem, extension, phrases ? phrases->Language() : "en");
}

}  // namespace engine

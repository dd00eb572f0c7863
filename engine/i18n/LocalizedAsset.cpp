#include "engine/i18n/LocalizedAsset.h"

#include "engine/core/Assets.h"
#include "engine/i18n/Localization.h"

namespace engine {

std::string LocalizedAsset(const Assets& assets, std::string_view stem, std::string_view extension) {
    const auto named = [&](std::string_view language) {
        std::string path(stem);
        path.append("_").append(language).append(extension);
        return path;
    };
    if (const Localization* phrases = Localization::Find()) {
        std::string own = named(phrases->Language());
        if (assets.Exists(own)) return own;
    }
    return named("en");
}

}  // namespace engine

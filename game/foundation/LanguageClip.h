#pragma once
#include <string>
#include <string_view>

namespace engine {
class Assets;
}

/// The recording of a spoken line in a language: `prefix` + code + ".wav" ("…_es.wav"), the
/// English one when that language has none.
std::string LanguageClip(const engine::Assets& assets, std::string_view prefix, const std::string& language);

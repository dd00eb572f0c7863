#pragma once
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// The recording of `stem` in the current language: "sounds/boy/hello" and ".wav" give
/// "sounds/boy/hello_fr.wav" in French. A language without its own (or no phrase table
/// installed) gives the English one, "sounds/boy/hello_en.wav".
std::string LocalizedAsset(const Assets& assets, std::string_view stem, std::string_view extension);
/// The same in a language named by its code.
std::string LocalizedAsset(const Assets& assets, std::string_view stem, std::string_view extension, std::string_view language);

}  // namespace engine

#pragma once
#include <memory>
#include <string>

namespace engine {
class Assets;
class AudioClip;
}  // namespace engine

namespace BoyWords {

/// His words in the game's language, "hello" from sounds/boy/hello_<language>.wav (English
/// when the language has no recording of its own). The clip is named by the line alone, as
/// the trace reports it in every language; nullptr (and a log line) when it will not load.
std::shared_ptr<engine::AudioClip> Load(const engine::Assets& assets, const std::string& line);

}  // namespace BoyWords

/*
 * Loads one spoken line from the wav LocalizedAsset picks, then names the clip by the bare line if
 * it loaded.
 */
#include "game/character/BoyWords.h"

#include "engine/audio/AudioClip.h"
#include "engine/i18n/LocalizedAsset.h"

namespace BoyWords {

std::shared_ptr<engine::AudioClip> Load(const engine::Assets& assets, const std::string& line) {
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(engine::LocalizedAsset(assets, "sounds/boy/" + line, ".wav"));
    if (clip) clip->Name(line);
    return clip;
}

}  // namespace BoyWords

/*
 * Keeps the daily count of clips that pay coins as one string, the local day and a number.
 * WatchedToday checks the day on each read, so nothing has to run at midnight. Callers ask
 * LeftToday before offering a clip, call CountOne when one was watched, and ComeBackTomorrow when
 * the limit is reached.
 */
#include "game/ui/parents/VideosForCoins.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/LocalizedAsset.h"
#include "game/foundation/DateUtils.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/parents/ParentSettings.h"

namespace {
std::string Today() { return DateUtils::LocalDay(DateUtils::UtcNow()); }
}  // namespace

bool VideosForCoins::Offered() { return ParentSettings::VideosForCoinsPerDay() > 0; }

int VideosForCoins::WatchedToday() {
    const std::string saved = LocalStorage::GetString(TODAY_KEY);
    // Room for the 15 characters that "%15s" may read and the closing zero; change both together.
    char day[16] = {};
    int count = 0;
    // Another day's count, or one the save mangled, is no clip today.
    if (std::sscanf(saved.c_str(), "%15s %d", day, &count) != 2 || Today() != day || count < 0) return 0;
    return count;
}

// With a limit of 0 this is false even before the first clip. A limit lowered to 2 after 3 clips
// also ends the day's offers.
bool VideosForCoins::LeftToday() { return WatchedToday() < ParentSettings::VideosForCoinsPerDay(); }

// "2026-12-23 3" becomes "2026-12-23 4" on the same day. On the next day WatchedToday gives 0, so
// "2026-12-24 1" replaces it.
void VideosForCoins::CountOne() { LocalStorage::SetString(TODAY_KEY, Today() + " " + std::to_string(WatchedToday() + 1)); }

void VideosForCoins::ComeBackTomorrow(engine::Runtime& runtime) {
    const std::string voice = engine::LocalizedAsset(runtime.GetAssets(), VOICE_STEM, ".wav");
    runtime.GetTrace().Write("videos_for_coins", {{"result", "come_back_tomorrow"},
                                                  {"watched", WatchedToday()},
                                                  {"limit", ParentSettings::VideosForCoinsPerDay()},
                                                  {"voice", voice}});
    // His own words, through the interface sounds so that the mute button silences them too.
    if (IMenuAudio* menu = runtime.Get<IMenuAudio>()) menu->PlayAudio(engine::AudioClip::Load(voice), 0.0f);
    // The voice has been handed over by now, so missing dialogs cost only the picture and the
    // words.
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Info("rewards", "no more videos for coins today; no dialogs to say so");
        return;
    }
    dialogs->CreateNewDialogBox(PhraseBuilder("Videos_ComeBackTomorrow"), TOMORROW_PICTURE, PhraseBuilder("OK"), false, nullptr);
}

#pragma once
#include <string>

namespace engine {
class Runtime;
}

/// The clips watched for coins today (the free-coins page's video, the magic lamp, the doubling
/// of the mini games' coins), against the daily limit set in the parents' corner. The count is
/// kept in the save with the local day it belongs to, so a restart keeps it and local midnight
/// starts it again. Videos that unlock a thing (a free meal, waking him up) are not coins and
/// are not counted.
class VideosForCoins {
public:
    /// "2026-12-23 3": the local day and the clips watched for coins on it.
    static constexpr const char* TODAY_KEY = "VideosForCoins_Today";
    /// His "come back tomorrow", one recording per language ("…_en.wav").
    static constexpr const char* VOICE_STEM = "sounds/boy/come_back_tomorrow";
    static constexpr const char* TOMORROW_PICTURE = "art/ui/tomorrow.svg";

    /// Videos for coins are on (the limit is above 0): the offers show.
    static bool Offered();
    /// Clips watched for coins today.
    static int WatchedToday();
    /// Another clip may pay today.
    static bool LeftToday();
    /// One more clip watched today; written to the store (the caller commits it, with the
    /// coins where it pays them).
    static void CountOne();
    /// No more today: the boy says "come back tomorrow" and a dialog shows it with a moon.
    /// Traced as "videos_for_coins".
    static void ComeBackTomorrow(engine::Runtime& runtime);
};

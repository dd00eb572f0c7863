#pragma once
#include <string>

#include "game/progress/ActivityInfoManager.h"
#include "game/progress/ItemInfoManager.h"
#include "game/progress/LevelInfoManager.h"

/// The local record of how the child plays: scenes opened and time spent, levels reached,
/// items bought, used up and chosen. Loaded on first use in a run, changed in memory and
/// written back as JSON under "PlayerInfoJsonData" when the game pauses or quits.
class PlayerInfoData {
public:
    static constexpr const char* STORAGE_KEY = "PlayerInfoJsonData";

    // Qualified: each member is named like its type.
    ::ActivityInfoManager ActivityInfoManager;
    ::LevelInfoManager LevelInfoManager;
    ::ItemInfoManager ItemInfoManager;

    /// The record of the current run, read from the store on first use (a fresh one when the
    /// stored text is missing or unreadable); from then on also the run's IPlayerInfo.
    static PlayerInfoData& Instance();
    /// Writes the record as pretty-printed JSON under "PlayerInfoJsonData".
    void SaveToStorage() const;

    std::string ToJson() const;
    /// Reads a saved record. Text that is not a JSON object gives a fresh record; entries and
    /// fields of the wrong kind are dropped or read as 0, keeping what is sound. Logs what it drops.
    static PlayerInfoData FromJson(const std::string& text);

    bool operator==(const PlayerInfoData&) const = default;
};

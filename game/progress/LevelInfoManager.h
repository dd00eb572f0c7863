#pragma once
#include <cstdint>
#include <vector>

#include "game/progress/LevelInfoData.h"

/// One entry per announcement of the level (at every start and every level-up).
class LevelInfoManager {
public:
    std::vector<LevelInfoData> levelInfoDatas;

    /// Appends a new LevelInfoData(i), which stamps the level with now.
    void UpdateLevel(std::int32_t i) { levelInfoDatas.push_back(LevelInfoData(i)); }

    bool operator==(const LevelInfoManager&) const = default;
};

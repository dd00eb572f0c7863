// The statistics record (the saved "PlayerInfoJsonData" text): read, and what it writes back
// must read back the same.
#include "game/progress/PlayerInfoData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const PlayerInfoData record = PlayerInfoData::FromJson(std::string(fuzz::Text(data, size)));
    const PlayerInfoData again = PlayerInfoData::FromJson(record.ToJson());
    if (!(again.ToJson() == record.ToJson())) __builtin_trap();
    return 0;
}

/*
 * Turns the play record into JSON text and back, and keeps one copy of it for the current run. On
 * first use the stored text goes through FromJson() into a holder owned by the runtime; later
 * calls return that same record, so changes gather in memory until SaveToStorage() writes them.
 * Reading goes through a Reader that checks the kind and range of the values and counts what it
 * rejects, so one bad entry does not cost the whole record. Both directions spell out the field
 * names, so a renamed field must change in both.
 */
#include "game/progress/PlayerInfoData.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IPlayerInfo.h"

namespace {

using nlohmann::json;

// Keeps the record with the run it was loaded in, so a new run (or test) reads its own save;
// the scene manager counts into it as IPlayerInfo.
class PlayerInfoHolder : public IPlayerInfo {
public:
    explicit PlayerInfoHolder(PlayerInfoData data) : record(std::move(data)) {}
    void UpdateOpened(const std::string& name) override { record.ActivityInfoManager.UpdateOpened(name); }
    bool IsOpened(const std::string& name) const override { return record.ActivityInfoManager.IsOpened(name); }
    PlayerInfoData record;
};

// The save is outside input: each reader says what it dropped and the rest is kept.
struct Reader {
    // Raised once for each rejected part and reported as a total at the end of FromJson().
    int dropped = 0;

    // Gives nothing instead of an empty string, so the caller can tell a missing name from one
    // saved empty and skip the entry.
    std::optional<std::string> Text(const json& entry, const char* field) {
        auto it = entry.find(field);
        if (it != entry.end() && it->is_string()) return it->get<std::string>();
        ++dropped;
        return std::nullopt;
    }
    std::int32_t Int(const json& entry, const char* field) {
        auto it = entry.find(field);
        if (it != entry.end() && it->is_number_integer()) {
            // Read as 64 bits first so that the range can be tested before narrowing: 3000000000
            // fits here but is above 2147483647, so it is dropped and read as 0. A number written
            // as 3.0 does not get this far, since the parser keeps it as a floating-point value.
            const auto value = it->get<std::int64_t>();
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(value);
        }
        ++dropped;
        return 0;
    }
    // A number of times or of seconds: never negative.
    std::int32_t Count(const json& entry, const char* field) {
        // A field that Int() rejects comes back as 0 and passes the test below, so it is counted
        // once. A saved -5 passes Int() and is counted here instead.
        const std::int32_t value = Int(entry, field);
        if (value >= 0) return value;
        ++dropped;
        return 0;
    }
    float Seconds(const json& entry, const char* field) {
        const float value = Float(entry, field);
        if (value >= 0.0f) return value;
        ++dropped;
        return 0.0f;
    }
    float Float(const json& entry, const char* field) {
        auto it = entry.find(field);
        if (it != entry.end() && it->is_number()) {
            // Compared as a double, because converting a value outside the range of float is
            // undefined; 1e39 is therefore read as 0. Whole numbers are accepted too, so a saved
            // 12 reads as 12.0.
            const double value = it->get<double>();
            if (value >= -std::numeric_limits<float>::max() && value <= std::numeric_limits<float>::max())
                return static_cast<float>(value);
        }
        ++dropped;
        return 0.0f;
    }
    // The members of an object, or nothing (counted) when it is not one.
    const json* Object(const json& parent, const char* field) {
        // The returned pointer looks into the parsed document and is good only while that document
        // lives.
        auto it = parent.find(field);
        if (it != parent.end() && it->is_object()) return &*it;
        ++dropped;
        return nullptr;
    }
    // An array's entries that are objects.
    template <class F>
    void Entries(const json* parent, const char* field, F&& read) {
        // A null parent was already counted by Object(), so it is not counted a second time here.
        if (!parent) return;
        auto it = parent->find(field);
        if (it == parent->end() || !it->is_array()) {
            ++dropped;
            return;
        }
        for (const json& entry : *it) {
            if (entry.is_object())
                read(entry);
            else
                ++dropped;
        }
    }
};

// Appends the sound entries of one item list to `out`. An entry with a damaged count stays in with
// 0 times, while one without an id is left out.
void ReadItems(Reader& reader, const json* manager, const char* field, std::vector<ItemInfoData>& out) {
    reader.Entries(manager, field, [&](const json& entry) {
        std::optional<std::string> id = reader.Text(entry, "itemId");
        if (!id) return;  // without its id an entry counts nothing
        out.push_back({std::move(*id), reader.Count(entry, "times")});
    });
}

// ordered_json keeps the members in the order the record lists them.
using ordered = nlohmann::ordered_json;

ordered ItemsToJson(const std::vector<ItemInfoData>& items) {
    // Made an array explicitly: a default JSON value is null, so an empty list would be saved as
    // null and counted as damaged on the next load.
    ordered list = ordered::array();
    for (const ItemInfoData& item : items) {
        ordered entry;
        entry["itemId"] = item.itemId;
        entry["times"] = item.times;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

// The reference points into the holder owned by the runtime, so it must not be kept beyond that
// run. The store is read only when no holder exists yet; later changes to the stored text do not
// reach the record in memory.
PlayerInfoData& PlayerInfoData::Instance() {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (auto* holder = runtime.Get<PlayerInfoHolder>()) return holder->record;
    auto made = std::make_unique<PlayerInfoHolder>(FromJson(LocalStorage::GetString(STORAGE_KEY)));
    return runtime.Own<PlayerInfoHolder, IPlayerInfo>(std::move(made)).record;
}

void PlayerInfoData::SaveToStorage() const { LocalStorage::SetString(STORAGE_KEY, ToJson()); }

// Builds the lists first and then hangs them under their managers, in the nesting that FromJson()
// looks for.
std::string PlayerInfoData::ToJson() const {
    ordered activities = ordered::array();
    for (const ActivityInfoData& a : ActivityInfoManager.activityInfoData) {
        ordered entry;
        entry["name"] = a.name;
        entry["timesOpened"] = a.timesOpened;
        entry["timeSpent"] = a.timeSpent;
        activities.push_back(std::move(entry));
    }
    ordered levels = ordered::array();
    for (const LevelInfoData& l : LevelInfoManager.levelInfoDatas) {
        ordered entry;
        entry["level"] = l.level;
        entry["timeToReach"] = l.timeToReach;
        levels.push_back(std::move(entry));
    }
    ordered record;
    record["ActivityInfoManager"]["activityInfoData"] = std::move(activities);
    record["LevelInfoManager"]["levelInfoDatas"] = std::move(levels);
    record["ItemInfoManager"]["itemsPurchased"] = ItemsToJson(ItemInfoManager.itemsPurchased);
    record["ItemInfoManager"]["itemConsumed"] = ItemsToJson(ItemInfoManager.itemConsumed);
    record["ItemInfoManager"]["itemSelected"] = ItemsToJson(ItemInfoManager.itemSelected);
    return record.dump(4);
}

PlayerInfoData PlayerInfoData::FromJson(const std::string& text) {
    PlayerInfoData data;
    // Nothing saved yet is an ordinary first start, so no warning is logged.
    if (text.empty()) return data;
    // The last argument turns parse exceptions off. Broken text gives a discarded value, which is
    // not an object, so it takes the same way out as valid JSON of another kind, such as a bare
    // array.
    const json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        engine::Log::Warning("stats", "the saved play record is not readable; starting a fresh one");
        return data;
    }
    Reader reader;
    reader.Entries(reader.Object(parsed, "ActivityInfoManager"), "activityInfoData", [&](const json& entry) {
        std::optional<std::string> name = reader.Text(entry, "name");
        // Leaving before the other fields are read means a nameless entry counts as one dropped
        // part, whatever else is wrong with it.
        if (!name) return;
        const std::int32_t opened = reader.Count(entry, "timesOpened");
        data.ActivityInfoManager.activityInfoData.push_back({std::move(*name), opened, reader.Seconds(entry, "timeSpent")});
    });
    reader.Entries(reader.Object(parsed, "LevelInfoManager"), "levelInfoDatas", [&](const json& entry) {
        // Level entries have no required field: an empty object is kept as level 0 with time 0 and
        // adds two to the dropped count.
        LevelInfoData level;
        level.level = reader.Int(entry, "level");
        level.timeToReach = reader.Count(entry, "timeToReach");
        data.LevelInfoManager.levelInfoDatas.push_back(level);
    });
    // When this object is missing, the pointer is null and the three reads below do nothing, which
    // counts one dropped part. When it is there but empty, each missing list counts, making three.
    const json* items = reader.Object(parsed, "ItemInfoManager");
    ReadItems(reader, items, "itemsPurchased", data.ItemInfoManager.itemsPurchased);
    ReadItems(reader, items, "itemConsumed", data.ItemInfoManager.itemConsumed);
    ReadItems(reader, items, "itemSelected", data.ItemInfoManager.itemSelected);
    if (reader.dropped > 0)
        engine::Log::Warning("stats", "the saved play record had " + std::to_string(reader.dropped) +
                                          " damaged parts; they were left out and the rest kept");
    return data;
}

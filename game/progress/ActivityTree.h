#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/ActivityType.h"

namespace engine {
class Assets;
}

/// One care activity of assets/activities.json. Its name is its scene's name.
struct ActivityEntry {
    std::string name;
    /// The page of the activities panel it is shown on.
    std::string group;
    /// The category that counts it toward the level; empty when none does.
    std::string category;
    ActivityType type = ActivityType::OTHERS;
    /// The eating activity that restores its energy; empty when it uses none.
    std::string energy;
    /// Whether playing the scene fills its value (meals fill energy instead, dressing nothing).
    bool fills = false;
};

/// The care activities, their panel pages and their categories, read from assets/activities.json.
/// An entry that is not sound is left out, and a category link that could never fill (an
/// activity whose scene fills nothing) is dropped, so every level can be completed; what was
/// left out is counted and logged once.
class ActivityTree {
public:
    static constexpr const char* FILE = "activities.json";

    static ActivityTree Parse(const nlohmann::json& document, std::string_view file);
    /// An unreadable file gives an empty tree.
    static ActivityTree Load(const engine::Assets& assets);

    /// In the file's order: the pages, the categories (each counting at least one activity)
    /// and the activities.
    const std::vector<std::string>& Groups() const { return groups_; }
    const std::vector<std::string>& Categories() const { return categories_; }
    const std::vector<ActivityEntry>& Activities() const { return activities_; }
    std::vector<const ActivityEntry*> InGroup(std::string_view group) const;
    std::vector<const ActivityEntry*> InCategory(std::string_view category) const;
    const ActivityEntry* Find(std::string_view name) const;
    /// One line per part left out.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void ReadNames(const nlohmann::json& document, const char* field, std::vector<std::string>& into);
    void Add(const nlohmann::json& entry, std::size_t index);
    void LinkEnergy();
    void DropEmptyCategories();
    void Reject(const std::string& what, const std::string& why);
    bool Has(const std::vector<std::string>& names, const std::string& name) const;

    std::vector<std::string> groups_;
    std::vector<std::string> categories_;
    std::vector<ActivityEntry> activities_;
    std::vector<std::string> problems_;
};

/*
 * Turns the activities JSON into checked lists that the panel builder can rely on. Parse reads the
 * group and category names first, as Add tests each activity against them, then links energy and
 * drops unused categories once the activities are known. Bad parts go to Reject, which notes a
 * line and lets reading continue, so one faulty entry does not cost the rest. The pointers that
 * Find, InGroup and InCategory return lead into activities_, so they last only while the tree
 * lives and that list is unchanged.
 */
#include "game/progress/ActivityTree.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t MAX_NAME = 64;
// Bounds how many elements of each list are read, so indices 0 to 255 are considered, including
// those that turn out to be rejected.
constexpr std::size_t MAX_ENTRIES = 256;

// A plain name: not empty, short, letters and digits only (it becomes a scene name and a store key).
std::optional<std::string> Name(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string name = value.get<std::string>();
    if (name.empty() || name.size() > MAX_NAME) return std::nullopt;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        // Written as explicit ranges so that the result does not depend on the locale; spaces,
        // underscores and accented letters are refused.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    return plain ? std::optional<std::string>(std::move(name)) : std::nullopt;
}

std::optional<ActivityType> TypeOf(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    constexpr std::array types{ActivityType::MORNING, ActivityType::AFTERNOON, ActivityType::EVENING,
                               ActivityType::NIGHT, ActivityType::MINIGAMES, ActivityType::OTHERS};
    // The text must equal a type's name exactly, upper and lower case included; a new type has to
    // be added to the array above before files can use it.
    for (ActivityType type : types)
        if (value.get<std::string>() == ActivityTypeName(type)) return type;
    return std::nullopt;
}

// A missing field and one set to null are treated alike, so callers test a single pointer.
const nlohmann::json* Field(const nlohmann::json& entry, const char* name) {
    const auto it = entry.find(name);
    return it == entry.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

ActivityTree ActivityTree::Parse(const nlohmann::json& document, std::string_view file) {
    ActivityTree tree;
    if (!document.is_object()) {
        tree.Reject("the file", "it is not an object");
    } else {
        // Both name lists must be complete before the first Add, or valid activities would be
        // rejected as having no known group.
        tree.ReadNames(document, "groups", tree.groups_);
        tree.ReadNames(document, "categories", tree.categories_);
        const nlohmann::json* activities = Field(document, "activities");
        if (!activities || !activities->is_array()) {
            tree.Reject("the file", "it holds no list of \"activities\"");
        } else {
            for (std::size_t i = 0; i < activities->size() && i < MAX_ENTRIES; ++i) tree.Add((*activities)[i], i);
            // The surplus gives one problem line, however large it is: of 300 activities, 256 are
            // read and the other 44 share a line.
            if (activities->size() > MAX_ENTRIES) tree.Reject("the activities past " + std::to_string(MAX_ENTRIES), "too many");
        }
        // Runs after the last Add, because an activity may link to one that stands later in the
        // file.
        tree.LinkEnergy();
        tree.DropEmptyCategories();
    }
    // The log gets one warning with the number of problems and the first of them; the full list
    // stays in Problems().
    if (!tree.problems_.empty())
        engine::Log::Warning("activities", std::string(file) + ": " + std::to_string(tree.problems_.size()) +
                                               " part(s) left out, the first: " + tree.problems_.front());
    return tree;
}

ActivityTree ActivityTree::Load(const engine::Assets& assets) {
    const std::optional<nlohmann::json> document = assets.ReadJson(FILE);
    // Here the tree is empty and Problems() is empty too, unlike a document that was read but has
    // the wrong shape.
    if (!document) return {};
    return Parse(*document, FILE);
}

void ActivityTree::ReadNames(const nlohmann::json& document, const char* field, std::vector<std::string>& into) {
    const nlohmann::json* names = Field(document, field);
    // Notes the problem and leaves this list empty, while Parse goes on with the other fields.
    if (!names || !names->is_array()) return Reject(std::string("the ") + field, "not a list");
    for (std::size_t i = 0; i < names->size() && i < MAX_ENTRIES; ++i) {
        const std::optional<std::string> name = Name((*names)[i]);
        // Of two equal names the first is kept, so its place in the order stands.
        if (!name || Has(into, *name))
            Reject(std::string(field) + " entry " + std::to_string(i), "not a plain name, or a repeated one");
        else
            into.push_back(*name);
    }
}

// Name, group and type are required, and failing one of them drops the whole activity. The energy
// and category links are optional: a bad one is noted and left empty, and the activity stays.
void ActivityTree::Add(const nlohmann::json& entry, std::size_t index) {
    const std::string where = "activity " + std::to_string(index);
    if (!entry.is_object()) return Reject(where, "not an object");
    const nlohmann::json* nameField = Field(entry, "name");
    const std::optional<std::string> name = nameField ? Name(*nameField) : std::nullopt;
    if (!name) return Reject(where, "no plain name");
    // Find sees only activities already accepted, so an earlier entry that was rejected does not
    // block its name.
    if (Find(*name)) return Reject(where + " ('" + *name + "')", "repeated name");
    ActivityEntry activity;
    activity.name = *name;

    const nlohmann::json* group = Field(entry, "group");
    if (!group || !group->is_string() || !Has(groups_, group->get<std::string>()))
        return Reject(where + " ('" + *name + "')", "no known group");
    activity.group = group->get<std::string>();

    const nlohmann::json* type = Field(entry, "type");
    const std::optional<ActivityType> known = type ? TypeOf(*type) : std::nullopt;
    if (!known) return Reject(where + " ('" + *name + "')", "no known type");
    activity.type = *known;

    const nlohmann::json* fills = Field(entry, "fills");
    // A missing value or one that is not a boolean, such as the text "true", counts as false.
    activity.fills = fills && fills->is_boolean() && fills->get<bool>();
    if (const nlohmann::json* energy = Field(entry, "energy")) {
        // Only the spelling is checked here; whether the activity exists is settled in LinkEnergy.
        const std::optional<std::string> meal = Name(*energy);
        if (meal)
            activity.energy = *meal;
        else
            Reject(where + " ('" + *name + "') energy link", "not a plain name");
    }
    if (const nlohmann::json* category = Field(entry, "category")) {
        if (!category->is_string() || !Has(categories_, category->get<std::string>()))
            Reject(where + " ('" + *name + "') category", "unknown");
        // A value that nothing fills would hold its category, and so the level, below full forever.
        else if (!activity.fills)
            Reject(where + " ('" + *name + "') category", "its scene fills nothing, so it could never complete");
        else
            activity.category = category->get<std::string>();
    }
    // The one place that stores an activity, reached after the required checks, so a rejected
    // entry leaves nothing but its problem line.
    activities_.push_back(std::move(activity));
}

void ActivityTree::LinkEnergy() {
    for (ActivityEntry& activity : activities_) {
        if (activity.energy.empty()) continue;
        const ActivityEntry* meal = Find(activity.energy);
        // Comparing addresses finds a link to itself, since Find returns a pointer into the same
        // list. Only the link is cleared and no entry is erased, so the loop and the pointers stay
        // valid.
        if (!meal || meal == &activity) {
            Reject("the energy link of '" + activity.name + "'", "no such other activity");
            activity.energy.clear();
        }
    }
}

void ActivityTree::DropEmptyCategories() {
    // The predicate reads activities_, not the list being erased from. Categories can end up
    // unused because their activities were rejected or lost the link in Add, which is why this
    // step comes last.
    std::erase_if(categories_, [this](const std::string& category) {
        if (!InCategory(category).empty()) return false;
        Reject("category '" + category + "'", "it counts no activity");
        return true;
    });
}

// The result follows the file's order, which becomes the order of the rows on the page; an unknown
// group gives an empty list.
std::vector<const ActivityEntry*> ActivityTree::InGroup(std::string_view group) const {
    std::vector<const ActivityEntry*> found;
    for (const ActivityEntry& activity : activities_)
        if (activity.group == group) found.push_back(&activity);
    return found;
}

std::vector<const ActivityEntry*> ActivityTree::InCategory(std::string_view category) const {
    std::vector<const ActivityEntry*> found;
    for (const ActivityEntry& activity : activities_)
        if (activity.category == category) found.push_back(&activity);
    return found;
}

const ActivityEntry* ActivityTree::Find(std::string_view name) const {
    const auto it = std::find_if(activities_.begin(), activities_.end(), [&](const ActivityEntry& a) { return a.name == name; });
    return it == activities_.end() ? nullptr : &*it;
}

void ActivityTree::Reject(const std::string& what, const std::string& why) { problems_.push_back(what + ": " + why); }

bool ActivityTree::Has(const std::vector<std::string>& names, const std::string& name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/*
 * Turns the catalogue's JSON into a checked list of items and answers lookups by id. For loads it
 * once and leaves it with the runtime, Parse passes each entry to Add, and Add either stores a
 * complete item or calls Reject. Items sit in a vector in file order, while a map leads from id to
 * position. Nothing is added after Parse, so the pointers Find returns into the vector stay good
 * as long as that catalogue object lives.
 */
#include "game/economy/ItemCatalogue.h"

#include <memory>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/providers/IItemCatalogue.h"

namespace {

// The catalogue of a run, as the storage facade asks for it when the game is reset.
class RunCatalogue : public IItemCatalogue {
public:
    explicit RunCatalogue(ItemCatalogue c) : catalogue(std::move(c)) {}
    void RemoveCoinBoughtItems() override { catalogue.RemoveCoinBoughtItems(engine::WalletStore::Current()); }
    ItemCatalogue catalogue;
};

bool IsWholeNumber(const nlohmann::json& value) { return value.is_number_integer() || value.is_number_unsigned(); }

}  // namespace

ItemCatalogue ItemCatalogue::Parse(const nlohmann::json& document, std::string_view file, const engine::Assets* assets) {
    ItemCatalogue catalogue;
    // The key is tested first because the const operator[] of nlohmann::json must not be used with
    // a missing key.
    const nlohmann::json* items = document.is_object() && document.contains("items") ? &document["items"] : nullptr;
    if (!items || !items->is_array()) {
        catalogue.Reject(file, 0, "", "the file holds no list of \"items\"");
        return catalogue;
    }
    for (std::size_t i = 0; i < items->size(); ++i) catalogue.Add((*items)[i], i, file, assets);
    return catalogue;
}

ItemCatalogue ItemCatalogue::Load(const engine::Assets& assets) {
    // An unreadable file is logged by the reader and sells nothing.
    const std::optional<nlohmann::json> document = assets.ReadJson(FILE);
    if (!document) return {};
    return Parse(*document, FILE, &assets);
}

const ItemCatalogue& ItemCatalogue::For(engine::Runtime& runtime) {
    if (RunCatalogue* kept = runtime.Get<RunCatalogue>()) return kept->catalogue;
    // The new catalogue goes to the runtime under its own type, which the lookup above finds next
    // time, and as the IItemCatalogue a reset asks for.
    return runtime.Own<RunCatalogue, IItemCatalogue>(std::make_unique<RunCatalogue>(Load(runtime.GetAssets()))).catalogue;
}

// Builds the item in a local and stores it only after the last check, so a rejected entry leaves
// nothing behind but its log line.
void ItemCatalogue::Add(const nlohmann::json& entry, std::size_t index, std::string_view file, const engine::Assets* assets) {
    if (!entry.is_object()) return Reject(file, index, "", "not an object");
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) return Reject(file, index, "", "no id");
    ItemDefinition item;
    item.id = id->get<std::string>();
    // Objects look themselves up by their name with the spaces dropped, so an id holding a space
    // could never be found.
    if (item.id.find(' ') != std::string::npos) return Reject(file, index, item.id, "the id holds a space");
    // The first sound entry wins. An earlier one that was rejected does not reserve its id,
    // because the map is filled only at the end.
    if (byId_.contains(item.id)) return Reject(file, index, item.id, "duplicate id");

    const auto price = entry.find("price");
    // A price written as 50.0 is read as a floating-point number and refused, just as text would
    // be.
    if (price == entry.end() || !IsWholeNumber(*price)) return Reject(file, index, item.id, "no whole-number price");
    if (price->get<long long>() < 0) return Reject(file, index, item.id, "negative price");
    // Compared as long long before narrowing, so 5000000000 is refused instead of being cut to fit
    // an int. The limit also keeps the doubled early price, at most 2000000, well inside an int.
    if (price->get<long long>() > 1'000'000) return Reject(file, index, item.id, "price too high");
    item.price = price->get<int>();

    const auto picture = entry.find("picture");
    if (picture == entry.end() || !picture->is_string() || picture->get<std::string>().empty())
        return Reject(file, index, item.id, "missing picture");
    item.icon = picture->get<std::string>();
    // Without assets the picture only has to be named; whether it exists is not checked.
    if (assets && !assets->Exists(item.icon)) return Reject(file, index, item.id, "missing picture " + item.icon);

    const auto kindField = entry.find("kind");
    // A missing kind, or one that is not text, becomes empty and is rejected below like an unknown
    // one.
    const std::string kind = kindField != entry.end() && kindField->is_string() ? kindField->get<std::string>() : "";
    if (kind == "consumable")
        item.kind = ItemKind::Consumable;
    else if (kind != "nonConsumable")
        return Reject(file, index, item.id, "unknown kind '" + kind + "'");

    // An explicit null means the same as no field here; in the optional fields below, null rejects
    // the entry.
    if (const auto level = entry.find("unlockLevel"); level != entry.end() && !level->is_null()) {
        if (!IsWholeNumber(*level) || level->get<long long>() < 1 || level->get<long long>() > 1000)
            return Reject(file, index, item.id, "unlock level is not a level");
        item.unlockLevel = level->get<int>();
    }
    if (const auto uses = entry.find("usesPerPurchase"); uses != entry.end()) {
        if (!IsWholeNumber(*uses) || uses->get<long long>() < 1 || uses->get<long long>() > 1000)
            return Reject(file, index, item.id, "uses per purchase is not a count");
        item.usesPerPurchase = uses->get<int>();
    }
    // A free item (a collection's default) is never bought with coins, so a reset keeps it.
    item.isVirtual = item.price > 0;
    // The entry's own flag beats the price rule: a price of 50 with false survives a reset, and a
    // price of 0 with true does not.
    if (const auto isVirtual = entry.find("isVirtual"); isVirtual != entry.end()) {
        if (!isVirtual->is_boolean()) return Reject(file, index, item.id, "isVirtual is not true or false");
        item.isVirtual = isVirtual->get<bool>();
    }
    if (const auto scene = entry.find("scene"); scene != entry.end()) {
        if (!scene->is_string()) return Reject(file, index, item.id, "scene is not a name");
        item.scene = scene->get<std::string>();
    }
    // The size before the push is the new item's position, and the id has to be read before the
    // item is moved away. Positions, unlike pointers, stay right when the vector grows.
    byId_.emplace(item.id, items_.size());
    items_.push_back(std::move(item));
}

void ItemCatalogue::Reject(std::string_view file, std::size_t index, const std::string& id, const std::string& why) {
    std::string line = std::string(file) + ": entry " + std::to_string(index);
    // Cut to 80 characters so that a very long id cannot flood the log.
    if (!id.empty()) line += " ('" + id.substr(0, 80) + "')";
    line += " left out: " + why;
    engine::Log::Warning("catalogue", line);
    problems_.push_back(std::move(line));
}

const ItemDefinition* ItemCatalogue::Find(const std::string& id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &items_[it->second];
}

void ItemCatalogue::RemoveCoinBoughtItems(engine::WalletStore& wallet) const {
    // An owned id the catalogue does not hold is left in the wallet.
    for (const auto& [id, count] : wallet.OwnedItems())
        if (const ItemDefinition* item = Find(id); item && item->isVirtual) wallet.RemoveItem(id);
}

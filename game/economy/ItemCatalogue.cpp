#include "game/economy/ItemCatalogue.h"

#include <fstream>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/storage/WalletStore.h"

namespace {

// Keeps the catalogue read once with the run it belongs to.
class CatalogueHolder : public engine::System {
public:
    explicit CatalogueHolder(ItemCatalogue c) : catalogue(std::move(c)) {}
    void Step(engine::FramePhase) override {}
    ItemCatalogue catalogue;
};

// The one place the file is read; an unreadable file reads as nothing (logged).
nlohmann::json ReadDocument(const engine::Assets& assets) {
    const auto path = assets.Resolve(ItemCatalogue::FILE);
    if (!path) return nullptr;
    std::ifstream in(*path);
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Warning("catalogue", std::string(ItemCatalogue::FILE) + " is not JSON; no item is sold");
        return nullptr;
    }
    return document;
}

bool IsWholeNumber(const nlohmann::json& value) { return value.is_number_integer() || value.is_number_unsigned(); }

}  // namespace

ItemCatalogue ItemCatalogue::Parse(const nlohmann::json& document, std::string_view file, const engine::Assets* assets) {
    ItemCatalogue catalogue;
    const nlohmann::json* items = document.is_object() && document.contains("items") ? &document["items"] : nullptr;
    if (!items || !items->is_array()) {
        catalogue.Reject(file, 0, "", "the file holds no list of \"items\"");
        return catalogue;
    }
    for (std::size_t i = 0; i < items->size(); ++i) catalogue.Add((*items)[i], i, file, assets);
    return catalogue;
}

ItemCatalogue ItemCatalogue::Load(const engine::Assets& assets) {
    const nlohmann::json document = ReadDocument(assets);
    if (document.is_null()) return {};
    return Parse(document, FILE, &assets);
}

const ItemCatalogue& ItemCatalogue::For(engine::Runtime& runtime) {
    if (auto* holder = runtime.FindSystem<CatalogueHolder>()) return holder->catalogue;
    return runtime.AddSystem(std::make_unique<CatalogueHolder>(Load(runtime.GetAssets()))).catalogue;
}

void ItemCatalogue::Add(const nlohmann::json& entry, std::size_t index, std::string_view file, const engine::Assets* assets) {
    if (!entry.is_object()) return Reject(file, index, "", "not an object");
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) return Reject(file, index, "", "no id");
    ItemDefinition item;
    item.id = id->get<std::string>();
    if (item.id.find(' ') != std::string::npos) return Reject(file, index, item.id, "the id holds a space");
    if (byId_.contains(item.id)) return Reject(file, index, item.id, "duplicate id");

    const auto price = entry.find("price");
    if (price == entry.end() || !IsWholeNumber(*price)) return Reject(file, index, item.id, "no whole-number price");
    if (price->get<long long>() < 0) return Reject(file, index, item.id, "negative price");
    if (price->get<long long>() > 1'000'000) return Reject(file, index, item.id, "price too high");
    item.price = price->get<int>();

    const auto picture = entry.find("picture");
    if (picture == entry.end() || !picture->is_string() || picture->get<std::string>().empty())
        return Reject(file, index, item.id, "missing picture");
    item.icon = picture->get<std::string>();
    if (assets && !assets->Exists(item.icon)) return Reject(file, index, item.id, "missing picture " + item.icon);

    const auto kindField = entry.find("kind");
    const std::string kind = kindField != entry.end() && kindField->is_string() ? kindField->get<std::string>() : "";
    if (kind == "consumable")
        item.kind = ItemKind::Consumable;
    else if (kind != "nonConsumable")
        return Reject(file, index, item.id, "unknown kind '" + kind + "'");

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
    if (const auto isVirtual = entry.find("isVirtual"); isVirtual != entry.end()) {
        if (!isVirtual->is_boolean()) return Reject(file, index, item.id, "isVirtual is not true or false");
        item.isVirtual = isVirtual->get<bool>();
    }
    byId_.emplace(item.id, items_.size());
    items_.push_back(std::move(item));
}

void ItemCatalogue::Reject(std::string_view file, std::size_t index, const std::string& id, const std::string& why) {
    std::string line = std::string(file) + ": entry " + std::to_string(index);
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
    for (const auto& [id, count] : wallet.OwnedItems())
        if (const ItemDefinition* item = Find(id); item && item->isVirtual) wallet.RemoveItem(id);
}

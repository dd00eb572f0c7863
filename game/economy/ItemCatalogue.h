#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ItemDefinition.h"

namespace engine {
class Assets;
class Runtime;
class WalletStore;
}  // namespace engine

/// Every item the game sells, from assets/catalogue.json, read once per run. An entry that is
/// not sound (no id or a spaced one, an id already seen, a negative or missing price, no
/// picture or one that does not exist, an unknown kind, fewer than one use per purchase) is
/// left out with one log line naming the file and the entry; the rest is kept.
class ItemCatalogue {
public:
    static constexpr const char* FILE = "catalogue.json";

    /// Checks and keeps the sound entries of `document` ({"items": [...]}); `file` names it in
    /// log lines, `assets` (optional) is where pictures must exist.
    static ItemCatalogue Parse(const nlohmann::json& document, std::string_view file, const engine::Assets* assets);
    /// Reads and checks the catalogue file; an unreadable file gives an empty catalogue.
    static ItemCatalogue Load(const engine::Assets& assets);
    /// The catalogue of this run, read on first use.
    static const ItemCatalogue& For(engine::Runtime& runtime);

    /// Nothing for an id the catalogue does not hold.
    const ItemDefinition* Find(const std::string& id) const;
    /// In the file's order.
    const std::vector<ItemDefinition>& Items() const { return items_; }
    /// One line per entry left out, as logged.
    const std::vector<std::string>& Problems() const { return problems_; }

    /// Takes every item bought with coins out of the wallet (a reset of the game).
    void RemoveCoinBoughtItems(engine::WalletStore& wallet) const;

private:
    void Add(const nlohmann::json& entry, std::size_t index, std::string_view file, const engine::Assets* assets);
    void Reject(std::string_view file, std::size_t index, const std::string& id, const std::string& why);

    std::vector<ItemDefinition> items_;
    std::map<std::string, std::size_t, std::less<>> byId_;
    std::vector<std::string> problems_;
};

#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Database;
class Runtime;
class Trace;

/// Coin balances by currency, owned items with counts and per-item player data, kept in the
/// same save database as the key-value store. Unlike the key-value store every change commits
/// at once, in its own transaction, so a crash never loses a purchase or a payment.
/// Reads come from memory; the database is read once, when the store is made.
class WalletStore {
public:
    /// The one currency the game uses.
    static constexpr const char* COINS = "coins";

    /// `trace` (optional) receives a "coins" line with the new balance after each change of it.
    WalletStore(Database& database, Trace* trace);

    /// The wallet of this run, made on first use.
    static WalletStore& For(Runtime& runtime);
    /// The wallet of the current run.
    static WalletStore& Current();

    /// 0 for a currency never credited.
    int Balance(const std::string& currency = COINS) const;
    /// Adds `amount` (negative takes away; the balance never goes below 0). False when the
    /// change could not be committed (the balance is then unchanged).
    bool AddFunds(const std::string& currency, int amount);
    bool AddFunds(int amount) { return AddFunds(COINS, amount); }
    bool SetBalance(const std::string& currency, int amount);
    /// Takes `amount` only when the balance covers it.
    bool SpendFunds(const std::string& currency, int amount);

    /// 0 when not owned.
    int ItemCount(const std::string& itemId) const;
    bool IsOwned(const std::string& itemId) const { return ItemCount(itemId) > 0; }
    /// Adds `count` of the item (at least 1 is expected).
    bool AddItem(const std::string& itemId, int count = 1);
    /// Removes `count` of the item, or all of it when `count` is negative.
    bool RemoveItem(const std::string& itemId, int count = -1);
    /// Every owned item with its count, ordered by id.
    std::vector<std::pair<std::string, int>> OwnedItems() const;

    /// Player data by key: JSON numbers and strings only (anything else is refused with a log line).
    bool SetPlayerData(const std::string& key, const nlohmann::json& value);
    std::optional<nlohmann::json> PlayerData(const std::string& key) const;
    bool RemovePlayerData(const std::string& key);

    /// Raised after every committed change. Listeners may change the wallet again: such a change
    /// is committed at once and announced by a further raise after the current one ends.
    Event<> Changed;

private:
    void Load();
    bool WriteBalance(const std::string& currency, int amount);
    bool WriteItem(const std::string& itemId, int count);
    bool WriteData(const std::string& key, const std::optional<nlohmann::json>& value);
    void Announce();

    Database& database_;
    Trace* trace_;
    std::map<std::string, int> balances_;
    std::map<std::string, int> items_;
    std::map<std::string, nlohmann::json> data_;
    bool raising_ = false;
    int pendingRaises_ = 0;
};

}  // namespace engine

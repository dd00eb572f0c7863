#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/ChangedRows.h"
#include "engine/storage/SavedPart.h"

namespace engine {

class Database;
class Runtime;
class Trace;

/// Coin balances by currency, owned items with counts and per-item player data, kept in the
/// same save database as the key-value store. Unlike the key-value store every change commits
/// at once, with whatever else of the save is waiting, so a crash never loses a purchase or a
/// payment. A change the disk refuses (a full disk) is not made; one that finds the save busy
/// with another program's write is made and committed with the next commit.
/// Reads come from memory; the database is read once, when the store is made.
class WalletStore : public SavedPart {
public:
    /// Writes to the key-value store what a change stands for (a prize taken, a level reached),
    /// committed with the change.
    using Record = std::function<void()>;

    /// The one currency the game uses.
    static constexpr const char* COINS = "coins";

    /// `trace` (optional) receives a "coins" line with the new balance after each change of it.
    WalletStore(Database& database, Trace* trace);
    ~WalletStore() override;
    WalletStore(const WalletStore&) = delete;
    WalletStore& operator=(const WalletStore&) = delete;

    /// The wallet of this run, made on first use.
    static WalletStore& For(Runtime& runtime);
    /// The wallet of the current run.
    static WalletStore& Current();

    /// 0 for a currency never credited.
    int Balance(const std::string& currency = COINS) const;
    /// Adds `amount` (negative takes away; the balance never goes below 0) and commits it with
    /// what `record` writes. False when the disk refused it: the balance and what `record`
    /// wrote are then as they were, so the payment can be offered again.
    bool AddFunds(const std::string& currency, int amount, const Record& record = {});
    bool AddFunds(int amount, const Record& record = {}) { return AddFunds(COINS, amount, record); }
    bool SetBalance(const std::string& currency, int amount);
    /// Takes `amount` only when the balance covers it; with it, adds `count` of `itemId` when
    /// one is given: a purchase, paid and handed over in one commit or not at all.
    bool SpendFunds(const std::string& currency, int amount, const std::string& itemId = {}, int count = 1);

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

    bool HasChanges() const override;
    bool WriteChanges(Database& database) override;
    void ChangesWritten() override;
    void Remember() override;
    void TakeBack() override;
    void Forget() override;

private:
    void Load();
    /// Makes `change` and commits it; traces a changed coin balance and announces the change.
    bool Commit(const std::function<void()>& change);
    void Announce();

    Database& database_;
    Trace* trace_;
    ChangedRows<int> balances_;
    ChangedRows<int> items_;
    ChangedRows<nlohmann::json> data_;
    bool raising_ = false;
    int pendingRaises_ = 0;
};

}  // namespace engine

/*
 * Keeps balances, item counts and player data in maps that mirror three SQLite tables. The
 * constructor creates the tables and fills the maps, and later reads are answered from the maps
 * alone. A public change first goes through a Write method, which commits to the database and
 * touches the map only on success, and then through Announce, which raises Changed. Raises asked
 * for by listeners are queued through raising_ and pendingRaises_.
 */
#include "engine/storage/WalletStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/storage/Database.h"
#include "engine/storage/Storage.h"

namespace engine {

namespace {
// Null for an SQL NULL. SQLite owns the bytes and they last only until the statement's next step
// or its end, so callers copy them into strings within the same row.
const char* Text(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : nullptr;
}

// One statement in one transaction; the memory copy changes only when this returns true.
template <class Bind>
bool CommitOne(Database& database, const char* sql, Bind&& bind) {
    Transaction transaction(database);
    Statement statement(database, sql);
    if (!statement.Ok()) return false;
    bind(statement.Get());
    if (sqlite3_step(statement.Get()) != SQLITE_DONE) {
        Log::Error("wallet", std::string("cannot write the wallet: ") + sqlite3_errmsg(database.Handle()));
        return false;
    }
    return transaction.Commit();
}
}  // namespace

WalletStore::WalletStore(Database& database, Trace* trace) : database_(database), trace_(trace) {
    database_.Exec(
        "CREATE TABLE IF NOT EXISTS wallet_balance (currency TEXT PRIMARY KEY NOT NULL, amount INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS wallet_items (item TEXT PRIMARY KEY NOT NULL, count INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS wallet_data (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);");
    Load();
}

WalletStore& WalletStore::For(Runtime& runtime) {
    if (WalletStore* wallet = runtime.Get<WalletStore>()) return *wallet;
    return runtime.Own(std::make_unique<WalletStore>(Storage::For(runtime).GetDatabase(), &runtime.GetTrace()));
}

WalletStore& WalletStore::Current() { return For(Runtime::Current()); }

void WalletStore::Load() {
    // Values below zero cannot come from the game: they read as 0 and are written back as 0.
    struct {
        // Keys are gathered here and rewritten after the selects have ended, because changing a
        // table while a select still walks it leaves open which rows the walk sees.
        std::vector<std::string> balances;
        std::vector<std::string> items;
    } scribbled;
    {
        Statement select(database_, "SELECT currency, amount FROM wallet_balance");
        while (select.Ok() && sqlite3_step(select.Get()) == SQLITE_ROW)
            if (const char* currency = Text(select.Get(), 0)) {
                const sqlite3_int64 amount = sqlite3_column_int64(select.Get(), 1);
                // A stored 3000000000 reads as 2147483647 and a stored -5 as 0; only the negative
                // one is also written back.
                balances_[currency] = static_cast<int>(std::clamp<sqlite3_int64>(amount, 0, INT32_MAX));
                if (amount < 0) scribbled.balances.push_back(currency);
            }
    }
    {
        Statement select(database_, "SELECT item, count FROM wallet_items");
        while (select.Ok() && sqlite3_step(select.Get()) == SQLITE_ROW) {
            const char* item = Text(select.Get(), 0);
            const sqlite3_int64 count = sqlite3_column_int64(select.Get(), 1);
            if (item && count > 0) items_[item] = static_cast<int>(std::min<sqlite3_int64>(count, INT32_MAX));
            if (item && count < 0) scribbled.items.push_back(item);
        }
    }
    {
        Statement select(database_, "SELECT key, value FROM wallet_data");
        while (select.Ok() && sqlite3_step(select.Get()) == SQLITE_ROW) {
            const char* key = Text(select.Get(), 0);
            const char* value = Text(select.Get(), 1);
            if (!key || !value) continue;
            // With exceptions turned off, broken text yields a discarded value that is neither
            // number nor string, so it ends in the warning below instead of stopping the load.
            nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
            if (parsed.is_number() || parsed.is_string())
                data_[key] = std::move(parsed);
            else
                Log::Warning("wallet", std::string("skipping unreadable player data under '") + key + "'");
        }
    }
    for (const std::string& currency : scribbled.balances) {
        Log::Warning("wallet", "the balance of '" + currency + "' was below zero; it is 0 now");
        // WriteBalance rather than SetBalance, so loading neither traces nor raises Changed. If
        // the write fails, the map still holds the 0 set above.
        WriteBalance(currency, 0);
    }
    for (const std::string& item : scribbled.items) {
        Log::Warning("wallet", "the count of '" + item + "' was below zero; it is 0 now");
        WriteItem(item, 0);
    }
}

int WalletStore::Balance(const std::string& currency) const {
    auto it = balances_.find(currency);
    return it == balances_.end() ? 0 : it->second;
}

bool WalletStore::AddFunds(const std::string& currency, int amount) {
    // The sum is made in 64 bits, so 2147483647 plus 1 is capped at 2147483647 instead of
    // overflowing. A balance of 30 with an amount of -50 gives -20, which is stored as 0.
    const long long next = static_cast<long long>(Balance(currency)) + amount;
    return SetBalance(currency, static_cast<int>(std::clamp<long long>(next, 0, INT32_MAX)));
}

bool WalletStore::SpendFunds(const std::string& currency, int amount) {
    // A negative amount is refused because subtracting it would add money. An amount of 0 passes,
    // and still commits and raises Changed.
    if (amount < 0 || Balance(currency) < amount) return false;
    return SetBalance(currency, Balance(currency) - amount);
}

bool WalletStore::SetBalance(const std::string& currency, int amount) {
    amount = std::max(0, amount);
    // Commit, trace, announce, in that order: listeners that read the balance already find the new
    // one, and a failed write leaves no trace line and no raise.
    if (!WriteBalance(currency, amount)) return false;
    if (trace_ && currency == COINS) trace_->Write("coins", {{"balance", amount}});
    Announce();
    return true;
}

bool WalletStore::WriteBalance(const std::string& currency, int amount) {
    const bool ok = CommitOne(database_, "INSERT OR REPLACE INTO wallet_balance (currency, amount) VALUES (?1, ?2)",
                              [&](sqlite3_stmt* s) {
                                  sqlite3_bind_text(s, 1, currency.c_str(), -1, SQLITE_TRANSIENT);
                                  sqlite3_bind_int(s, 2, amount);
                              });
    if (ok) balances_[currency] = amount;
    return ok;
}

int WalletStore::ItemCount(const std::string& itemId) const {
    auto it = items_.find(itemId);
    return it == items_.end() ? 0 : it->second;
}

bool WalletStore::AddItem(const std::string& itemId, int count) {
    if (count <= 0) return false;
    const long long next = static_cast<long long>(ItemCount(itemId)) + count;
    if (!WriteItem(itemId, static_cast<int>(std::min<long long>(next, INT32_MAX)))) return false;
    Announce();
    return true;
}

bool WalletStore::RemoveItem(const std::string& itemId, int count) {
    const int owned = ItemCount(itemId);
    if (owned == 0) return false;
    // Owning 3 and removing 5 gives 0, not -2. A negative count is tested first because owned -
    // count would then raise the total.
    if (!WriteItem(itemId, count < 0 ? 0 : std::max(0, owned - count))) return false;
    Announce();
    return true;
}

// A count of 0 or less deletes the row and the map entry instead of storing a zero, which keeps
// OwnedItems free of items no longer owned.
bool WalletStore::WriteItem(const std::string& itemId, int count) {
    bool ok;
    if (count > 0) {
        ok = CommitOne(database_, "INSERT OR REPLACE INTO wallet_items (item, count) VALUES (?1, ?2)",
                       [&](sqlite3_stmt* s) {
                           sqlite3_bind_text(s, 1, itemId.c_str(), -1, SQLITE_TRANSIENT);
                           sqlite3_bind_int(s, 2, count);
                       });
    } else {
        ok = CommitOne(database_, "DELETE FROM wallet_items WHERE item = ?1",
                       [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, itemId.c_str(), -1, SQLITE_TRANSIENT); });
    }
    if (!ok) return false;
    if (count > 0)
        items_[itemId] = count;
    else
        items_.erase(itemId);
    return true;
}

std::vector<std::pair<std::string, int>> WalletStore::OwnedItems() const { return {items_.begin(), items_.end()}; }

bool WalletStore::SetPlayerData(const std::string& key, const nlohmann::json& value) {
    // These are the two kinds of value that Load keeps; objects, arrays, booleans and null are
    // turned away before the database is touched.
    if (!value.is_number() && !value.is_string()) {
        Log::Warning("wallet", "player data under '" + key + "' must be a number or a text; not stored");
        return false;
    }
    if (!WriteData(key, value)) return false;
    Announce();
    return true;
}

std::optional<nlohmann::json> WalletStore::PlayerData(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
}

bool WalletStore::RemovePlayerData(const std::string& key) {
    if (!data_.contains(key)) return false;
    if (!WriteData(key, std::nullopt)) return false;
    Announce();
    return true;
}

// An empty optional deletes the key. A value is stored as JSON text so its type survives: the
// number 5 is written bare and the text 5 with its quotes, and the parse in Load tells them apart.
bool WalletStore::WriteData(const std::string& key, const std::optional<nlohmann::json>& value) {
    bool ok;
    if (value) {
        const std::string text = value->dump();
        ok = CommitOne(database_, "INSERT OR REPLACE INTO wallet_data (key, value) VALUES (?1, ?2)",
                       [&](sqlite3_stmt* s) {
                           sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                           sqlite3_bind_text(s, 2, text.c_str(), -1, SQLITE_TRANSIENT);
                       });
    } else {
        ok = CommitOne(database_, "DELETE FROM wallet_data WHERE key = ?1",
                       [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT); });
    }
    if (!ok) return false;
    if (value)
        data_[key] = *value;
    else
        data_.erase(key);
    return true;
}

// Runs one raise for each call. If a listener adds funds during a raise, the inner call only lifts
// pendingRaises_ from 0 to 1 and returns, and the outer loop then raises again. A listener that
// changes the wallet on every raise would keep this loop from ending.
void WalletStore::Announce() {
    // A listener that changes the wallet gets its change announced after this raise, not in
    // the middle of it: every listener sees the changes in the order they were committed.
    ++pendingRaises_;
    if (raising_) return;
    raising_ = true;
    while (pendingRaises_ > 0) {
        --pendingRaises_;
        try {
            Changed.Raise();
        } catch (...) {
            // Without this reset raising_ would stay true and later changes would never be
            // announced. The waiting raises are dropped, but the changes behind them stay
            // committed.
            raising_ = false;
            pendingRaises_ = 0;
            throw;
        }
    }
    raising_ = false;
}

}  // namespace engine

/*
 * Holds currency balances, item counts and player data in memory, each mirrored in an SQLite table
 * of its own. Reads are answered from memory. The methods that change something check their
 * arguments first and then pass a lambda to Commit, which has the database apply and save it
 * together with the other parts' changes. The database calls back into the SavedPart methods to
 * write the rows, or to restore them when the disk refuses. A change that stands is then announced
 * through Changed.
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
// Null when the column holds NULL. The text belongs to the statement and is gone after the next
// step, so a caller that keeps it needs its own copy.
const char* Text(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : nullptr;
}

// Writes the changed rows of one table: a present row is replaced, a missing one deleted.
template <class V, class Bind>
bool WriteRows(Database& database, const ChangedRows<V>& rows, const char* upsertSql, const char* deleteSql, Bind&& bind) {
    if (rows.Changed().empty()) return true;
    Statement upsert(database, upsertSql);
    Statement remove(database, deleteSql);
    if (!upsert.Ok() || !remove.Ok()) return false;
    for (const std::string& key : rows.Changed()) {
        const V* value = rows.Find(key);
        sqlite3_stmt* stmt = value ? upsert.Get() : remove.Get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The key is always parameter 1 and `bind` fills parameter 2, which only the upsert has.
        if (value) bind(stmt, *value);
        if (sqlite3_step(stmt) != SQLITE_DONE) return false;
    }
    return true;
}
}  // namespace

WalletStore::WalletStore(Database& database, Trace* trace) : database_(database), trace_(trace) {
    database_.Exec(
        "CREATE TABLE IF NOT EXISTS wallet_balance (currency TEXT PRIMARY KEY NOT NULL, amount INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS wallet_items (item TEXT PRIMARY KEY NOT NULL, count INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS wallet_data (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);");
    // Joined before loading, because Load may end in a commit and that writes only the parts that
    // have joined.
    database_.Join(*this);
    Load();
}

WalletStore::~WalletStore() { database_.Leave(*this); }

WalletStore& WalletStore::For(Runtime& runtime) {
    if (WalletStore* wallet = runtime.Get<WalletStore>()) return *wallet;
    return runtime.Own(std::make_unique<WalletStore>(Storage::For(runtime).GetDatabase(), &runtime.GetTrace()));
}

WalletStore& WalletStore::Current() { return For(Runtime::Current()); }

// Reads the three tables in turn; one whose select cannot be prepared leaves its part empty. The
// inner blocks finalise each select before the commit at the end.
void WalletStore::Load() {
    // Values below zero cannot come from the game: they read as 0 and are written back as 0.
    struct {
        std::vector<std::string> balances;
        std::vector<std::string> items;
    } scribbled;
    {
        Statement select(database_, "SELECT currency, amount FROM wallet_balance");
        while (select.Ok() && sqlite3_step(select.Get()) == SQLITE_ROW)
            if (const char* currency = Text(select.Get(), 0)) {
                const sqlite3_int64 amount = sqlite3_column_int64(select.Get(), 1);
                // -5 loads as 0 and 3000000000 as 2147483647. Only the negative row is noted for
                // rewriting.
                balances_.Load(currency, static_cast<int>(std::clamp<sqlite3_int64>(amount, 0, INT32_MAX)));
                if (amount < 0) scribbled.balances.push_back(currency);
            }
    }
    {
        Statement select(database_, "SELECT item, count FROM wallet_items");
        while (select.Ok() && sqlite3_step(select.Get()) == SQLITE_ROW) {
            const char* item = Text(select.Get(), 0);
            const sqlite3_int64 count = sqlite3_column_int64(select.Get(), 1);
            // A count of 0 is not loaded, so an item in memory is one that is owned.
            if (item && count > 0) items_.Load(item, static_cast<int>(std::min<sqlite3_int64>(count, INT32_MAX)));
            if (item && count < 0) scribbled.items.push_back(item);
        }
    }
    {
        Statement select(database_, "SELECT key, value FROM wallet_data");
        while (select.Ok() && sqlite3_step(select.Get()) == SQLITE_ROW) {
            const char* key = Text(select.Get(), 0);
            const char* value = Text(select.Get(), 1);
            if (!key || !value) continue;
            // With exceptions turned off, malformed text gives a discarded value, which is neither
            // number nor string and so ends in the warning below.
            nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
            if (parsed.is_number() || parsed.is_string())
                data_.Load(key, std::move(parsed));
            else
                Log::Warning("wallet", std::string("skipping unreadable player data under '") + key + "'");
        }
    }
    for (const std::string& currency : scribbled.balances) {
        Log::Warning("wallet", "the balance of '" + currency + "' was below zero; it is 0 now");
        balances_.Rewrite(currency);
    }
    for (const std::string& item : scribbled.items) {
        Log::Warning("wallet", "the count of '" + item + "' was below zero; it is 0 now");
        // Such an item was not loaded above, so WriteRows finds no value for it and deletes the
        // row, where a balance is stored as 0.
        items_.Rewrite(item);
    }
    if (HasChanges()) database_.CommitChanges();
}

int WalletStore::Balance(const std::string& currency) const {
    const int* amount = balances_.Find(currency);
    return amount ? *amount : 0;
}

// Every change to the wallet while playing goes through here. The coins are read before and after,
// so the trace gets a line only when their balance really moved, and it gets it before the
// listeners run.
bool WalletStore::Commit(const std::function<void()>& change) {
    const int coinsBefore = Balance(COINS);
    // Only Failed takes the change back. When the save is busy the change stays in memory for the
    // next commit, so the caller is told that it worked.
    if (database_.CommitChange(change) == SaveOutcome::Failed) return false;
    if (trace_ && Balance(COINS) != coinsBefore) trace_->Write("coins", {{"balance", Balance(COINS)}});
    Announce();
    return true;
}

bool WalletStore::AddFunds(const std::string& currency, int amount, const Record& record) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483000 + 1000
    // gives 2147483647. A negative amount is accepted and stops at zero: 50 - 80 gives 0.
    const long long next = static_cast<long long>(Balance(currency)) + amount;
    return Commit([&] {
        balances_.Set(currency, static_cast<int>(std::clamp<long long>(next, 0, INT32_MAX)));
        // Runs inside the same change, so what it writes to the save's parts is kept or taken back
        // together with the funds.
        if (record) record();
    });
}

bool WalletStore::SpendFunds(const std::string& currency, int amount, const std::string& itemId, int count) {
    // Everything is checked before anything changes. An amount of 0 is allowed; an empty itemId
    // makes this a plain payment, for which `count` is ignored.
    if (amount < 0 || Balance(currency) < amount || (!itemId.empty() && count <= 0)) return false;
    const long long items = static_cast<long long>(ItemCount(itemId)) + count;
    return Commit([&] {
        // With a balance of 100, an amount of 30 and a count of 2, the balance becomes 70 and the
        // item gains 2 in one commit. The check above keeps the result from going below zero.
        balances_.Set(currency, Balance(currency) - amount);
        if (!itemId.empty()) items_.Set(itemId, static_cast<int>(std::min<long long>(items, INT32_MAX)));
    });
}

bool WalletStore::SetBalance(const std::string& currency, int amount) {
    return Commit([&] { balances_.Set(currency, std::max(0, amount)); });
}

int WalletStore::ItemCount(const std::string& itemId) const {
    const int* count = items_.Find(itemId);
    return count ? *count : 0;
}

bool WalletStore::AddItem(const std::string& itemId, int count) {
    if (count <= 0) return false;
    const long long next = static_cast<long long>(ItemCount(itemId)) + count;
    return Commit([&] { items_.Set(itemId, static_cast<int>(std::min<long long>(next, INT32_MAX))); });
}

// A negative count removes all that is owned. Asking for more than is owned also succeeds: with 5
// owned, removing 3 leaves 2 and removing 9 leaves none.
bool WalletStore::RemoveItem(const std::string& itemId, int count) {
    const int owned = ItemCount(itemId);
    if (owned == 0) return false;
    const int left = count < 0 ? 0 : std::max(0, owned - count);
    // Nothing left means no row instead of a stored 0, which matches what Load keeps in memory.
    return Commit([&] { items_.Set(itemId, left > 0 ? std::optional<int>(left) : std::nullopt); });
}

std::vector<std::pair<std::string, int>> WalletStore::OwnedItems() const { return {items_.Values().begin(), items_.Values().end()}; }

bool WalletStore::SetPlayerData(const std::string& key, const nlohmann::json& value) {
    // The same two kinds that Load accepts; a bool, array or object would be skipped at the next
    // start.
    if (!value.is_number() && !value.is_string()) {
        Log::Warning("wallet", "player data under '" + key + "' must be a number or a text; not stored");
        return false;
    }
    return Commit([&] { data_.Set(key, value); });
}

std::optional<nlohmann::json> WalletStore::PlayerData(const std::string& key) const {
    const nlohmann::json* value = data_.Find(key);
    if (!value) return std::nullopt;
    // Returned as a copy, so later changes to the wallet do not reach the caller's value.
    return *value;
}

bool WalletStore::RemovePlayerData(const std::string& key) {
    if (!data_.Find(key)) return false;
    return Commit([&] { data_.Set(key, std::nullopt); });
}

bool WalletStore::HasChanges() const {
    return !balances_.Changed().empty() || !items_.Changed().empty() || !data_.Changed().empty();
}

// Stops at the first table that fails and returns false, with the transaction left to the
// database. The order of the tables does not matter, since they share that transaction.
bool WalletStore::WriteChanges(Database& database) {
    return WriteRows(database, balances_, "INSERT OR REPLACE INTO wallet_balance (currency, amount) VALUES (?1, ?2)",
                     "DELETE FROM wallet_balance WHERE currency = ?1", [](sqlite3_stmt* s, int amount) { sqlite3_bind_int(s, 2, amount); }) &&
           WriteRows(database, items_, "INSERT OR REPLACE INTO wallet_items (item, count) VALUES (?1, ?2)",
                     "DELETE FROM wallet_items WHERE item = ?1", [](sqlite3_stmt* s, int count) { sqlite3_bind_int(s, 2, count); }) &&
           WriteRows(database, data_, "INSERT OR REPLACE INTO wallet_data (key, value) VALUES (?1, ?2)",
                     "DELETE FROM wallet_data WHERE key = ?1", [](sqlite3_stmt* s, const nlohmann::json& value) {
                         // Stored as JSON text, so the number 12 and the text "12", which keeps
                         // its quotes, stay distinct when loaded. SQLite has to copy the text
                         // because the string from dump() is gone once this call ends.
                         sqlite3_bind_text(s, 2, value.dump().c_str(), -1, SQLITE_TRANSIENT);
                     });
}

// Raises nothing: Commit announced the change when it was made, even if the save was busy then and
// the rows are written only now.
void WalletStore::ChangesWritten() {
    balances_.Written();
    items_.Written();
    data_.Written();
}

void WalletStore::Remember() {
    balances_.Remember();
    items_.Remember();
    data_.Remember();
}

// All three go back together, since one change can span them: restoring only the balances after a
// refused SpendFunds would leave the item without its payment.
void WalletStore::TakeBack() {
    balances_.TakeBack();
    items_.TakeBack();
    data_.TakeBack();
}

void WalletStore::Forget() {
    balances_.Forget();
    items_.Forget();
    data_.Forget();
}

void WalletStore::Announce() {
    // A listener that changes the wallet gets its change announced after this raise, not in
    // the middle of it: every listener sees the changes in the order they were committed.
    ++pendingRaises_;
    // A nested call only adds to the count, and the loop of the outer call picks it up. If a
    // listener adds funds during the first raise, the remaining listeners hear that raise first,
    // and then all of them hear a second one.
    if (raising_) return;
    raising_ = true;
    while (pendingRaises_ > 0) {
        --pendingRaises_;
        try {
            Changed.Raise();
        } catch (...) {
            // Left set, this flag would silence every later announcement. The raises still pending
            // are dropped, but the changes behind them stand.
            raising_ = false;
            pendingRaises_ = 0;
            throw;
        }
    }
    raising_ = false;
}

}  // namespace engine

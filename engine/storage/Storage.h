#pragma once
#include <memory>

namespace engine {

class Database;
class KeyValueStore;
class Runtime;

/// The save of one run: the database in the run's data folder (in memory without one) and its
/// key-value store, opened on first use and flushed when the run quits.
class Storage {
public:
    explicit Storage(Runtime& runtime);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    /// The save of this run, opened on first use.
    static Storage& For(Runtime& runtime);

    Database& GetDatabase() { return *database_; }
    KeyValueStore& GetStore() { return *store_; }

private:
    std::unique_ptr<Database> database_;
    std::unique_ptr<KeyValueStore> store_;
};

}  // namespace engine

/*
 * Joins the run's database with its key-value store and ties both to the runtime: each successful
 * save is traced, and quitting triggers a last one.
 */
#include "engine/storage/Storage.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

Storage::Storage(Runtime& runtime) {
    const auto& dataDir = runtime.Options().dataDir;
    database_ = dataDir.empty() ? Database::OpenInMemory() : Database::Open(dataDir / "save.db");
    store_ = std::make_unique<KeyValueStore>(*database_);
    Trace& trace = runtime.GetTrace();
    store_->Saved.Subscribe([&trace](int keys) { trace.Write("store_flush", {{"keys", keys}}); });
    runtime.Quitting.Subscribe([this] { store_->Save(); });
}

// Defaulted here, where Database and KeyValueStore are complete types, as deleting them through
// unique_ptr requires.
Storage::~Storage() = default;

Storage& Storage::For(Runtime& runtime) {
    if (Storage* storage = runtime.Get<Storage>()) return *storage;
    return runtime.Own(std::make_unique<Storage>(runtime));
}

}  // namespace engine

#pragma once

namespace engine {

class Database;

/// A part of the save held in memory (the key-value store, the wallet). Every commit of the
/// database writes what each part changed since the last one, in one transaction, so what
/// changed together is kept together.
class SavedPart {
public:
    virtual ~SavedPart() = default;
    /// Just before a commit gathers the changes: a part lets its late writers in.
    virtual void BeforeCommit() {}
    virtual bool HasChanges() const = 0;
    /// Writes the changes not yet written inside the open transaction; false when a statement fails.
    virtual bool WriteChanges(Database& database) = 0;
    /// The transaction that carried them is committed.
    virtual void ChangesWritten() = 0;
    /// From now on remembers what each change replaces.
    virtual void Remember() = 0;
    /// Restores what was there when Remember() was called, and stops remembering.
    virtual void TakeBack() = 0;
    /// Keeps the changes and stops remembering.
    virtual void Forget() = 0;
};

}  // namespace engine

#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace engine {

/// The rows of one table of the save as held in memory: values by key, the keys changed since
/// they were last written, and, while asked to, what each change replaced so it can be taken back.
template <class V>
class ChangedRows {
public:
    const std::map<std::string, V>& Values() const { return values_; }
    const std::set<std::string>& Changed() const { return changed_; }
    const V* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    /// A row read from the disk: nothing to write.
    void Load(const std::string& key, V value) { values_[key] = std::move(value); }
    /// A row whose disk copy must be written again (or deleted, when it is not held).
    void Rewrite(const std::string& key) { changed_.insert(key); }
    /// Sets or (with nothing) removes the row; the same value again is no change.
    void Set(const std::string& key, std::optional<V> value) {
        auto it = values_.find(key);
        if (it == values_.end() ? !value : value && it->second == *value) return;
        if (journal_ && !journal_->contains(key))
            journal_->emplace(key, Before{it == values_.end() ? std::nullopt : std::optional<V>(it->second), changed_.contains(key)});
        if (value)
            values_[key] = std::move(*value);
        else
            values_.erase(it);
        changed_.insert(key);
    }
    /// Every change is on the disk.
    void Written() { changed_.clear(); }

    void Remember() { journal_.emplace(); }
    void TakeBack() {
        for (auto& [key, before] : *journal_) {
            if (before.value)
                values_[key] = std::move(*before.value);
            else
                values_.erase(key);
            if (!before.changed) changed_.erase(key);
        }
        journal_.reset();
    }
    void Forget() { journal_.reset(); }

private:
    struct Before {
        std::optional<V> value;
        bool changed;
    };
    std::map<std::string, V> values_;
    std::set<std::string> changed_;
    std::optional<std::map<std::string, Before>> journal_;
};

}  // namespace engine

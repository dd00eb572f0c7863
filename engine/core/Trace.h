#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Time;

/// One JSON object per line for every observable event, stamped with "frame" and "t".
/// Off unless a file is opened; tests may also listen in memory.
class Trace {
public:
    explicit Trace(const Time& time) : time_(time) {}
    bool Open(const std::filesystem::path& file);
    bool Enabled() const { return file_.is_open() || !listeners_.empty(); }
    /// A line could not be written: the file is cut short.
    bool Failed() const { return failed_; }
    void Write(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    /// Every written line also goes to this callback (used by tests).
    void Listen(std::function<void(const nlohmann::json&)> listener) { listeners_.push_back(std::move(listener)); }

private:
    const Time& time_;
    std::ofstream file_;
    bool failed_ = false;
    std::vector<std::function<void(const nlohmann::json&)>> listeners_;
};

}  // namespace engine

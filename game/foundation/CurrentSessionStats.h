#pragma once
#include <string>
#include <vector>

/// Names of the scenes left so far in this run, without duplicates (memory only).
class CurrentSessionStats {
public:
    /// The list of the current run; each run starts with an empty one.
    static std::vector<std::string>& Scenes();

    static void AddScene(const std::string& name);
    static bool IsOpened(const std::string& name);
    static void Clear() { Scenes().clear(); }
};

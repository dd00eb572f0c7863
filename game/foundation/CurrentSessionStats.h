#pragma once
#include <string>
#include <vector>

/// Names of the scenes left so far in this run, without duplicates (memory only).
class CurrentSessionStats {
public:
    inline static std::vector<std::string> Scenes;

    static void AddScene(const std::string& name);
    static bool IsOpened(const std::string& name);
    static void Clear() { Scenes.clear(); }
};

#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

/// Runs the real `bimbly` program and reads back what it left behind.
struct ProgramRun {
    static std::filesystem::path FreshDir(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() / ("bimbly-e2e-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    /// Exit code of `bimbly <args>`; output goes to `log` in `dir`.
    static int Run(const std::string& args, const std::filesystem::path& dir) {
        const std::string command = std::string("'") + BIMBLY_PROGRAM + "' " + args + " > '" + (dir / "out.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& trace, const std::string& name) {
        std::vector<nlohmann::json> found;
        for (const auto& line : trace)
            if (line.value("event", "") == name) found.push_back(line);
        return found;
    }
};

}  // namespace e2e

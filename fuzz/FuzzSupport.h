#pragma once
// Shared by the fuzz targets: a quiet headless runtime, and a scratch folder for the readers
// that take a file rather than text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/setup/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const std::filesystem::path& ScratchDir();

namespace detail {
constexpr const char* SCRATCH_PREFIX = "bimbly-fuzz-";

// In memory where there is /dev/shm: the save's commits wait for the disk otherwise, a
// hundred times slower.
inline std::filesystem::path ScratchBase() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
}

// A run that crashed or was stopped leaves its folder behind; the next one clears those of
// processes that are gone.
inline void RemoveLeftOvers(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(SCRATCH_PREFIX)) continue;
        const std::string pid = name.substr(std::char_traits<char>::length(SCRATCH_PREFIX));
        if (!std::filesystem::exists("/proc/" + pid, ec)) std::filesystem::remove_all(entry.path(), ec);
    }
}

inline std::filesystem::path MakeScratchDir() {
    const std::filesystem::path base = ScratchBase();
    RemoveLeftOvers(base);
    auto made = base / (SCRATCH_PREFIX + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
}

inline void RemoveScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(ScratchDir(), ec);
}
}  // namespace detail

/// A folder of this process, removed when the process ends.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = detail::MakeScratchDir();
    // Registered after the path is made, so it runs before the path is destroyed.
    [[maybe_unused]] static const bool removedAtExit = (std::atexit(detail::RemoveScratchDir), true);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Warnings about bad data are the point of a fuzz run; only errors reach the console.
inline void Quiet() { engine::Log::SetConsoleLevel(engine::Log::Level::Error); }

/// A headless runtime without drawing, its assets in `assetDir`, its save in memory unless
/// `dataDir` is given.
struct FuzzRuntime {
    explicit FuzzRuntime(std::filesystem::path assetDir, std::filesystem::path dataDir = {})
        : runtime(engine::RuntimeOptions{.dataDir = std::move(dataDir), .assetDir = std::move(assetDir), .render = false},
                  &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Frame(platform.NextFrameDelta());
    }

    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

}  // namespace fuzz

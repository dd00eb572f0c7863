/*
 * Turns a requested address into the one form that may be opened, or refuses it, then hands that
 * form to the run's opener. Open calls Accept first and passes its result, not the caller's text,
 * to Launch, so an opener receives the store's web page or the file's real path. The Runtime owns
 * the opener; a lookup that finds none installs a recording one, which reports success without
 * opening anything.
 */
#include "engine/services/AddressOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/RecordingAddressOpener.h"

namespace engine {

namespace {

constexpr std::size_t MAX_LENGTH = 2048;
constexpr const char* STORE_PREFIX = "market://details?id=";
constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=";

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

// A file of the game's own folder, by its real path: links and ".." cannot lead out of it.
std::optional<std::string> OwnFile(const std::string& address, const std::filesystem::path& ownFolder) {
    constexpr std::string_view scheme = "file://";
    if (ownFolder.empty() || address.find('%') != std::string::npos) return std::nullopt;
    const std::filesystem::path requested(address.substr(scheme.size()));
    if (!requested.is_absolute()) return std::nullopt;
    for (const auto& part : requested)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(ownFolder, ec);
    if (ec) return std::nullopt;
    const std::filesystem::path file = std::filesystem::canonical(requested, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    // Compares whole path parts, so /game/assets2/x does not count as inside /game/assets. Both
    // paths must be canonical by now, or a link could hide where the file lies.
    if (std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end()) return std::nullopt;
    return std::string(scheme) + file.string();
}

bool IsPackageName(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}

}  // namespace

std::optional<std::string> AddressOpener::Accept(const std::string& address, const std::filesystem::path& ownFolder) {
    if (address.empty() || address.size() > MAX_LENGTH) return std::nullopt;
    const bool plain = std::all_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, bytes above 0x7f (UTF-8 text) would be negative and fail the test
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
    if (!plain) return std::nullopt;
    for (const char* scheme : {"https://", "http://"}) {
        const std::size_t length = std::char_traits<char>::length(scheme);
        if (StartsWithNoCase(address, scheme) && address.size() > length && address[length] != '/') return address;
    }
    if (StartsWithNoCase(address, STORE_PREFIX)) {
        const std::string id = address.substr(std::char_traits<char>::length(STORE_PREFIX));
        if (IsPackageName(id)) return STORE_PAGE + id;
    }
    if (StartsWithNoCase(address, "file://")) return OwnFile(address, ownFolder);
    return std::nullopt;
}

bool AddressOpener::Open(const std::string& address) {
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime the folder is empty, so file addresses are refused while web ones still
    // pass.
    const std::optional<std::string> accepted = Accept(address, runtime ? runtime->GetAssets().Root() : std::filesystem::path());
    if (!accepted) {
        Log::Warning("open", "refusing to open an address that is neither a web address nor a page of the game: '" + address.substr(0, 200) + "'");
        return false;
    }
    // Written before Launch, so an address that then fails to start is still traced.
    if (runtime) runtime->GetTrace().Write("open_address", {{"address", *accepted}});
    return Launch(*accepted);
}

AddressOpener& AddressOpener::For(Runtime& runtime) {
    if (AddressOpener* opener = runtime.Get<AddressOpener>()) return *opener;
    return Install(runtime, std::make_unique<RecordingAddressOpener>());
}

AddressOpener& AddressOpener::Current() { return For(Runtime::Current()); }

AddressOpener& AddressOpener::Install(Runtime& runtime, std::unique_ptr<AddressOpener> opener) {
    return runtime.Own(std::move(opener));
}

}  // namespace engine

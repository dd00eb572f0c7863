#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Runtime;

/// Opens a web address outside the game (the browser or video application). Only web
/// addresses and the game's own pages are let through, so nothing a panel or a push message
/// carries can start a program or open another local file.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Checks the address and opens its accepted form; false (and a log line) when refused or
    /// when it could not be started.
    bool Open(const std::string& address);

    /// The form that would be opened: "https:" and "http:" addresses as they are, a store
    /// address "market://details?id=ID" as the store's web page, a "file:" address of a file
    /// inside `ownFolder` (the game's assets) as "file://" and its real path; nothing for
    /// anything else (other schemes, spaces or control characters, no host, over 2048
    /// characters, a file elsewhere or reached through "..", "%" or a link out of the folder).
    static std::optional<std::string> Accept(const std::string& address, const std::filesystem::path& ownFolder = {});

    /// The opener of this run: the one installed (the program installs the desktop one with a
    /// window), else a recording one that opens nothing, made on first use.
    static AddressOpener& For(Runtime& runtime);
    static AddressOpener& Current();
    /// Replaces the opener of this run (tests install a double).
    static AddressOpener& Install(Runtime& runtime, std::unique_ptr<AddressOpener> opener);

protected:
    /// `address` has passed Accept.
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace engine

/*
 * Sorts an address by its prefix into a phrase key and one argument for the gate's card; the
 * settings and quit lines take no argument. It only words the line and opens nothing.
 */
#include "game/ui/gate/GateDestination.h"

#include <filesystem>
#include <string_view>

namespace {
constexpr std::string_view STORE_ADDRESS = "market://details?id=";
constexpr std::string_view OWN_PAGE = "file://";

// A text shorter than the prefix compares as different, so short or empty addresses are fine here.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

GateDestination GateDestination::Address(const std::string& address) {
    if (StartsWith(address, STORE_ADDRESS)) return StorePage(address.substr(STORE_ADDRESS.size()));
    if (StartsWith(address, OWN_PAGE))
        return {PhraseBuilder("Gate_ToOwnPage", {std::filesystem::path(address.substr(OWN_PAGE.size())).filename().string()})};
    if (address.size() <= SHOWN_ADDRESS) return {PhraseBuilder("Gate_ToAddress", {address})};
    // The limit counts bytes, and address[cut] is the first byte dropped. If a three-byte
    // character fills bytes 47 to 49, byte 48 is a continuation byte, so cut steps back to 47 and
    // the character goes whole.
    std::size_t cut = SHOWN_ADDRESS;
    while (cut > 0 && (static_cast<unsigned char>(address[cut]) & 0xC0) == 0x80) --cut;  // never inside a character
    return {PhraseBuilder("Gate_ToAddress", {address.substr(0, cut) + "\xE2\x80\xA6"})};
}

GateDestination GateDestination::StorePage(const std::string& appId) { return {PhraseBuilder("Gate_ToStore", {appId})}; }
GateDestination GateDestination::ParentsSettings() { return {PhraseBuilder("Gate_ToParents")}; }
GateDestination GateDestination::Quit() { return {PhraseBuilder("Gate_ToQuit")}; }

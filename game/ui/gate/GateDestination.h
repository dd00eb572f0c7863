#pragma once
#include <string>

#include "game/foundation/PhraseBuilder.h"

/// Where the parental gate's question leads, as the grown-up reads it on the card: the address
/// that opens, the store page of an app, the parents' settings, or the end of the game.
struct GateDestination {
    /// The card's line: a phrase "Gate_To…", with the address or app id as its argument.
    PhraseBuilder line;

    /// The line for an address: a store address names its app, one of the game's own pages its
    /// file name, any other the address itself (its first characters when very long).
    static GateDestination Address(const std::string& address);
    static GateDestination StorePage(const std::string& appId);
    static GateDestination ParentsSettings();
    static GateDestination Quit();

    /// Longest address shown whole; a longer one ends in "…".
    static constexpr std::size_t SHOWN_ADDRESS = 48;
};

/*
 * Turns phrase arguments into text as they are built, so a PhraseBuilder holds plain strings.
 */
#include "game/foundation/PhraseBuilder.h"

#include <charconv>
#include <cmath>

namespace {

// Kept generic so a float is printed at its own precision; widened to double, 0.1f would print
// "0.10000000149011612".
template <class F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == 0.0) return "0";  // also folds -0 into 0
    // The scientific form is chosen when it is shorter, so 100000.0 gives "1e+05".
    char buffer[64];
    // Shortest round-trip form: 0.5f prints "0.5", not "0.500000".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

}  // namespace

std::string PhraseArg::FormatNumber(double value) { return Shortest(value); }
std::string PhraseArg::FormatNumber(float value) { return Shortest(value); }

PhraseBuilder::PhraseBuilder(std::string phrase, std::vector<PhraseArg> values) : phrase(std::move(phrase)) {
    args.reserve(values.size());
    for (PhraseArg& v : values) args.push_back(v.Text());
}

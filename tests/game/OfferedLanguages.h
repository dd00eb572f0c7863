#pragma once
#include <vector>

#include "game/ui/parents/ParentsCorner.h"

namespace test {

/// The codes of the languages the parents' corner offers, for the checks made once per language.
inline std::vector<const char*> OfferedLanguages() {
    std::vector<const char*> codes;
    for (const ParentsCorner::LanguageChoice& language : ParentsCorner::LANGUAGES) codes.push_back(language.code);
    return codes;
}

}  // namespace test

/*
 * Turns a name into the path of its picture by spelling it in lower snake case; whether the
 * picture exists is not checked.
 */
#include "game/progress/ActivityPictures.h"

#include <cctype>

namespace ActivityPictures {

namespace {

std::string LowerSnake(std::string_view name) {
    std::string file;
    for (const char c : name) {
        const auto letter = static_cast<unsigned char>(c);
        // No underscore leads the name, and each later capital gets its own, so "ABCGame" becomes
        // "a_b_c_game".
        if (std::isupper(letter) && !file.empty()) file += '_';
        file += static_cast<char>(std::tolower(letter));
    }
    return file;
}

}  // namespace

std::string ForActivity(std::string_view activity) { return "art/activities/" + LowerSnake(activity) + ".svg"; }
std::string ForGroup(std::string_view group) { return "art/groups/" + LowerSnake(group) + ".svg"; }

}  // namespace ActivityPictures

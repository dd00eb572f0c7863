/*
 * Turns the music JSON into plain structs and note names into frequencies. Read walks the
 * instruments and the dances, and the small helpers replace a missing or wrongly typed field with
 * an empty value instead of failing. Whether an entry is kept is decided afterwards, from the
 * fields it cannot do without.
 */
#include "game/scenes/music/MusicBook.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace MusicBook {

namespace {

// Looking up a key in a JSON value that is not an object finds nothing, so a stray number or
// string in a list also comes out as empty text.
std::string TextOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<Note> NotesOf(const nlohmann::json& entry) {
    std::vector<Note> notes;
    const auto found = entry.find("notes");
    if (found == entry.end() || !found->is_array()) return notes;
    // Items that are not objects are skipped without being counted as dropped, and later notes
    // move up: a key's index is its place among the kept notes, not in the file.
    for (const nlohmann::json& note : *found)
        if (note.is_object()) notes.push_back({TextOf(note, "note"), TextOf(note, "clip")});
    return notes;
}

std::optional<Instrument> InstrumentOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    Instrument made;
    made.id = TextOf(entry, "id");
    made.panel = TextOf(entry, "panel");
    made.held = TextOf(entry, "held");
    if (const auto song = entry.find("song"); song != entry.end() && song->is_object()) {
        made.song = TextOf(*song, "clip");
        if (const auto delay = song->find("delay"); delay != song->end() && delay->is_number()) made.songDelay = delay->get<float>();
    }
    made.notes = NotesOf(entry);
    // Only the id and the song's clip are required. An instrument without notes, panel or held
    // picture is kept, and a delay that is no number stays 0.
    if (made.id.empty() || made.song.empty()) return std::nullopt;
    return made;
}

}  // namespace

Book Read(const engine::Assets& assets) {
    Book book;
    const std::optional<nlohmann::json> document = assets.ReadJson(PATH);
    if (!document || !document->is_object()) return book;
    int dropped = 0;
    if (const auto list = document->find("instruments"); list != document->end() && list->is_array())
        for (const nlohmann::json& entry : *list) {
            if (std::optional<Instrument> instrument = InstrumentOf(entry)) book.instruments.push_back(std::move(*instrument));
            else ++dropped;
        }
    if (const auto list = document->find("dances"); list != document->end() && list->is_array())
        for (const nlohmann::json& entry : *list) {
            Dance dance{TextOf(entry, "id"), entry.is_object() ? TextOf(entry, "tune") : ""};
            if (dance.id.empty()) ++dropped;
            else book.dances.push_back(std::move(dance));
        }
    if (dropped > 0) engine::Log::Warning("music", std::string(PATH) + ": dropped " + std::to_string(dropped) + " entries without an id or a song");
    return book;
}

// Accepts a capital letter A to G, any run of # and b, and one octave digit that ends the name. A4
// gives 12 * (4 + 1) + 9 = 69, so exactly 440 Hz; F#3 gives 48 + 6 = 54, about 185 Hz. Accidentals
// may cross the octave: Cb4 gives 59, the same as B3.
double NoteHz(const std::string& note) {
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0.0;
    int semitone = STEPS[note[0] - 'A'];
    std::size_t at = 1;
    for (; at < note.size() && (note[at] == '#' || note[at] == 'b'); ++at) semitone += note[at] == '#' ? 1 : -1;
    if (at >= note.size() || !std::isdigit(static_cast<unsigned char>(note[at])) || at + 1 != note.size()) return 0.0;
    const int midi = 12 * (note[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace MusicBook

#pragma once
#include <string>
#include <vector>

namespace engine {
class Assets;
}

/// The music room's data (assets/music/instruments.json): every instrument with its keys'
/// notes and sounds, its song and the style of its keyboard, and every dance with its tune.
/// The sound tool makes the clips from the same file, so a key sounds the note it names.
namespace MusicBook {

constexpr const char* PATH = "music/instruments.json";

struct Note {
    /// Scientific pitch name: "C4", "F#3" (A4 = 440 Hz).
    std::string note;
    std::string clip;
};

struct Instrument {
    /// The catalogue id; also the name of its keyboard panel and of his pose holding it.
    std::string id;
    /// How its keys look and lie: "pads", "bars", "strings", "valves" or "keys".
    std::string panel;
    /// The picture of it in his hands.
    std::string held;
    std::string song;
    /// Seconds before the song starts, while he takes it up.
    float songDelay = 0.0f;
    std::vector<Note> notes;
};

struct Dance {
    std::string id;
    std::string tune;
};

struct Book {
    std::vector<Instrument> instruments;
    std::vector<Dance> dances;
};

/// The book; an entry without an id, or an instrument without a song, is dropped with one log
/// line; a missing or broken file gives an empty book.
Book Read(const engine::Assets& assets);

/// The note's frequency in Hz, or 0 for a name that is no note.
double NoteHz(const std::string& note);

}  // namespace MusicBook

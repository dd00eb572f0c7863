#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The interface font (Andika, else DejaVu Sans) opened once per style, pixel size and outline.
class FontCache {
public:
    /// nullptr (logged once) when no font file can be opened.
    static TTF_Font* Get(bool bold, int pixelSize, int outlinePixels = 0);
    /// The file used for the style, empty when none exists.
    static std::string FontFile(bool bold);
};

}  // namespace engine

#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The interface font (Andika, else DejaVu Sans) opened once per style, pixel size and outline.
class FontCache {
public:
    /// nullptr (logged once) when no font file can be opened.
    static TTF_Font* Get(bool bold, int pixelSize, int outlinePixels = 0);
    /// Width in pixels of one line of `text` at that size; 0 without a font.
    static int LineWidth(bool bold, int pixelSize, const std::string& text);
    /// The file used for the style, empty when none exists.
    static std::string FontFile(bool bold);
};

}  // namespace engine

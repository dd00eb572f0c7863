#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The interface font (Andika, else DejaVu Sans) opened once per style and outline, and set to
/// each pixel size as it is asked for: opening a font again for every size redoes the hinter's
/// study of the whole font, which costs about ten times measuring a line at a new size.
class FontCache {
public:
    /// The font at that size, until the next call; nullptr (logged once) when no font file can
    /// be opened.
    static TTF_Font* Get(bool bold, int pixelSize, int outlinePixels = 0);
    /// Width in pixels of one line of `text` at that size; 0 without a font.
    static int LineWidth(bool bold, int pixelSize, const std::string& text);
    /// The file used for the style, empty when none exists.
    static std::string FontFile(bool bold);
};

}  // namespace engine

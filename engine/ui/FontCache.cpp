/*
 * Finds, opens and resizes the interface fonts. Get takes a path from FontFile the first time a
 * style and outline are asked for, then keeps the font open and changes its size in place.
 * LineWidth goes through Get as well, so measuring a line can resize a font that was fetched
 * earlier.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {


std::string FontCache::FontFile(bool bold) {
    // Fixed paths rather than fontconfig: the same few files on every Debian install.
    static const char* regular[] = {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                                    "/usr/share/fonts/truetype/andika/Andika-R.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    static const char* boldFiles[] = {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    // With an error code the file test doesn't throw; a path that can't be examined counts as
    // absent.
    std::error_code ec;
    if (bold) {
        // Both bold faces come before the regular ones, so the text stays bold if either is
        // installed.
        for (const char* f : boldFiles)
            if (std::filesystem::is_regular_file(f, ec)) return f;
    } else {
        for (const char* f : regular)
            if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

namespace {
struct OpenFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
};

/// Open fonts for the whole run, closed when the program ends.
struct OpenFonts {
    // Keyed by bold and outline width; the size is left out because one open font serves every
    // size.
    std::map<std::pair<bool, int>, OpenFont> byStyle;
    ~OpenFonts() {
        // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        for (auto& [key, open] : byStyle) TTF_CloseFont(open.font);
        if (TTF_WasInit()) TTF_Quit();
    }
};
}  // namespace

TTF_Font* FontCache::Get(bool bold, int pixelSize, int outlinePixels) {
    static OpenFonts open;
    auto& fonts = open.byStyle;
    // Shared by both failures below, so just the first is logged; later calls still try again.
    static bool reported = false;
    pixelSize = std::max(4, pixelSize);
    const auto key = std::make_pair(bold, outlinePixels);
    if (auto it = fonts.find(key); it != fonts.end()) {
        OpenFont& font = it->second;
        // The recorded size changes only once SDL_ttf accepts it. After a failure the caller gets
        // nullptr rather than a font at the wrong size.
        if (font.pixelSize != pixelSize && TTF_SetFontSize(font.font, pixelSize) == 0) font.pixelSize = pixelSize;
        return font.pixelSize == pixelSize ? font.font : nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!reported) Log::Error("ui", std::string("TTF_Init failed: ") + TTF_GetError());
        reported = true;
        return nullptr;
    }
    const std::string file = FontFile(bold);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        if (!reported) Log::Error("ui", "no interface font found (install fonts-sil-andika)");
        reported = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    fonts.emplace(key, OpenFont{font, pixelSize});
    return font;
}

int FontCache::LineWidth(bool bold, int pixelSize, const std::string& text) {
    TTF_Font* font = text.empty() ? nullptr : Get(bold, pixelSize);
    int width = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

}  // namespace engine

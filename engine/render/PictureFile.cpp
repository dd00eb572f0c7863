/*
 * Turns PNG bytes from outside the game into a packed RGBA image, checking them before the decoder
 * runs. ReadPngFile loads a whole file and hands it to DecodePng, which checks the header, walks
 * the chunks, then decodes with SDL_image and converts the result. Each step that fails returns
 * nothing and leaves its reason in `why`, which success does not touch.
 */
#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace engine {

namespace {
constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, the chunk length and "IHDR", then width and height big-endian.
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::size_t PNG_HEADER_BYTES = 24;

// Needs four readable bytes at `at`: 00 00 02 80 gives 640.
std::uint32_t BigEndian(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | std::uint32_t{at[3]};
}

// A header that promises a huge picture would have the decoder ask for gigabytes first.
bool SizeAllowed(std::span<const std::uint8_t> bytes, std::string& why) {
    // The length is tested first, so both comparisons stay inside the bytes.
    if (bytes.size() < PNG_HEADER_BYTES || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        why = "not a PNG picture";
        return false;
    }
    const std::uint32_t width = BigEndian(bytes.data() + PNG_WIDTH_AT);
    const std::uint32_t height = BigEndian(bytes.data() + PNG_WIDTH_AT + 4);
    // A side of exactly 8192 passes; at 8192x8192 the RGBA pixels take 256 MB.
    if (width == 0 || height == 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
        why = "a PNG of " + std::to_string(width) + "x" + std::to_string(height) + " pixels (at most " +
              std::to_string(MAX_PICTURE_SIDE) + " a side)";
        return false;
    }
    return true;
}

// Every chunk must end inside the bytes, up to the closing IEND: the decoder reads a chunk that
// runs past the end as endless zeros, so a cut or altered length would hold it for minutes.
bool ChunksWhole(std::span<const std::uint8_t> bytes, std::string& why) {
    std::size_t at = PNG_SIGNATURE.size();
    // A chunk has 12 bytes besides its data: length, type and checksum. An IHDR with 13 data bytes
    // moves `at` from 8 to 33.
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = BigEndian(bytes.data() + at);
        // Compared with what remains rather than added to `at`, so a huge length cannot overflow.
        // It also keeps `at` within the bytes, so the unsigned subtraction above cannot wrap.
        if (length > bytes.size() - at - 12) break;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + std::size_t{length};
    }
    why = "a PNG cut short or with a broken chunk";
    return false;
}
}  // namespace

std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& why) {
    // The order matters: ChunksWhole relies on the signature and header being there.
    if (!SizeAllowed(bytes, why) || !ChunksWhole(bytes, why)) return std::nullopt;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        why = "a PNG file over 2 GB";
        return std::nullopt;
    }
    // The stream reads `bytes` in place and takes its size as an int, hence the limit above.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!decoded) {
        why = std::string("a broken PNG (") + IMG_GetError() + ")";
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        why = std::string("cannot convert the picture (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4, rows + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<PixelImage> ReadPngFile(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    // An empty file gives no bytes, which DecodePng refuses as not a PNG.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodePng(bytes, why);
}

}  // namespace engine

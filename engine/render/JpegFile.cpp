/*
 * Turns RGBA pictures into JPEG bytes in memory through SDL_image and stores such bytes under a
 * final file name by way of a sibling file. Storing starts with encoding, so a picture that cannot
 * be encoded touches no file. Both steps report failure by returning false with a reason in text.
 */
#include "engine/render/JpegFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
// JPEG headers and tables; the coded picture itself stays below its raw size at any quality.
constexpr std::size_t JPEG_HEADROOM = 64 * 1024;
}  // namespace

bool EncodeJpeg(const PixelImage& picture, int quality, std::vector<std::uint8_t>& out, std::string& why) {
    // SDL reads straight from this buffer by width and height, so a size that does not match (2 by
    // 3 needs 24 bytes) is refused first.
    if (picture.Empty() || picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        why = "no picture to save";
        return false;
    }
    static const bool jpegReady = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
    if (!jpegReady) {
        why = std::string("no JPEG support (") + IMG_GetError() + ")";
        return false;
    }
    // The writer reads the surface, never writes it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        why = std::string("cannot read the picture (") + SDL_GetError() + ")";
        return false;
    }
    // A memory stream cannot grow, so the buffer gets its full size up front: 100 by 100 pixels
    // give 30000 + 65536 bytes.
    out.assign(static_cast<std::size_t>(picture.width) * picture.height * 3 + JPEG_HEADROOM, 0);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    const bool encoded = rw && IMG_SaveJPG_RW(surface, rw, 0, quality) == 0;
    // The stream position is the encoded length and has to be read before closing frees the
    // stream.
    const Sint64 size = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (!encoded || size <= 0) {
        why = std::string("cannot encode the picture (") + IMG_GetError() + ")";
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(size));
    return true;
}

bool WriteJpegFile(const PixelImage& picture, int quality, const std::filesystem::path& file, std::string& why) {
    std::vector<std::uint8_t> jpeg;
    if (!EncodeJpeg(picture, quality, jpeg, why)) return false;
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) {
            why = "cannot write " + file.string() + ": " + std::strerror(errno);
            return false;
        }
        out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
        // Closing flushes what is still buffered, so a late write error shows in the stream state
        // checked next.
        out.close();
        if (!out) why = "cannot write " + file.string() + ": " + std::strerror(errno);
    }
    std::error_code ec;
    // `why` doubles as the success flag from here on, so it has to be empty on entry.
    if (why.empty()) std::filesystem::rename(part, file, ec);
    if (why.empty() && ec) why = "cannot write " + file.string() + ": " + ec.message();
    if (why.empty()) return true;
    std::filesystem::remove(part, ec);
    return false;
}

}  // namespace engine

/*
 * Encodes a surface to PNG in memory through a custom SDL stream, then writes the bytes with
 * stdio, giving a reason for whichever stage fails.
 */
#include "engine/platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {
// data1 points at the caller's vector, which must outlive the stream. Returning count tells SDL
// that every item was taken.
size_t AppendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* buffer = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    buffer->insert(buffer->end(), bytes, bytes + size * count);
    return count;
}

int CloseBuffer(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

/// The PNG bytes, encoded in memory so that writing them can be checked to the last byte.
bool EncodePng(SDL_Surface* surface, std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->write = AppendToBuffer;
    rw->close = CloseBuffer;
    rw->hidden.unknown.data1 = &out;
    // The 1 hands over the stream, which the save closes through CloseBuffer; rw must not be
    // touched afterwards.
    return IMG_SavePNG_RW(surface, rw, 1) == 0 && !out.empty();
}
}  // namespace

bool WritePngFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& why) {
    std::vector<std::uint8_t> png;
    if (!surface || !EncodePng(surface, png)) {
        why = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        why = std::strerror(errno);
        return false;
    }
    // fwrite may only fill stdio's buffer, so the flush is what brings a full disk to light here.
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
    if (!written) why = std::strerror(errno);
    if (std::fclose(out) != 0 && written) {
        why = std::strerror(errno);
        return false;
    }
    return written;
}

}  // namespace engine

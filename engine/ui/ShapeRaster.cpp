/*
 * Draws a rounded shape into a cairo coverage mask, then copies that coverage into the alpha of
 * white RGBA pixels that become a texture. With a ring width, a second, inset path cuts out the
 * middle.
 */
#include "engine/ui/ShapeRaster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

namespace {

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Capping the radius at half the shorter side keeps the corner arcs from overlapping: a 40x20
    // shape asked for radius 15 gets 10.
    r = std::clamp(r, 0.0, 0.5 * std::min(w, h));
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

}  // namespace

std::shared_ptr<Texture> ShapeRaster::RoundedRect(glm::ivec2 size, float radius, float ringWidth) {
    size = glm::max(size, glm::ivec2(1));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    RoundedPath(cr, 0, 0, size.x, size.y, radius);
    if (ringWidth > 0.0f) {
        const double inset = std::min<double>(ringWidth, 0.5 * std::min(size.x, size.y));
        RoundedPath(cr, inset, inset, size.x - 2 * inset, size.y - 2 * inset, std::max(0.0, radius - inset));
        // Both paths run the same way round, so cairo's default winding rule would fill the middle
        // too; even-odd leaves it empty.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    PixelImage image{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4, 255)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so the source steps by stride while the packed output steps by
    // width.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3] = data[static_cast<std::ptrdiff_t>(y) * stride + x];
    cairo_surface_destroy(surface);
    // Made again whenever it is wanted: the renderer's copy is the only one kept.
    return Texture::FromPixelsDroppedOnUpload(std::move(image));
}

}  // namespace engine

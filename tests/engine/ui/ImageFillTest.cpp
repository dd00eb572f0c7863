/*
 * Measures the polygon that Image::FillPolygon returns inside a square of side 1: its area must
 * equal the fill amount, and its centroid tells which side or corner the visible part lies on.
 * Area and Centroid work both out from the corner points alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"

namespace {

// Shoelace formula: adds the cross product of each point with the next, wrapping from the last to
// the first. An empty polygon gives 0 because the loop never runs.
float Area(const std::vector<glm::vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;  // positive: counter-clockwise
}

// Weights each triangle's centre by its signed area, so a triangle that turns the other way is
// subtracted and shapes with a notch come out right. A polygon without area would divide by zero,
// so callers pass fills above 0.
glm::vec2 Centroid(const std::vector<glm::vec2>& p) {
    glm::vec2 c{0.0f};
    float total = 0.0f;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {  // fan from the first point
        const float a = 0.5f * ((p[i].x - p[0].x) * (p[i + 1].y - p[0].y) - (p[i + 1].x - p[0].x) * (p[i].y - p[0].y));
        c += a * (p[0] + p[i] + p[i + 1]) / 3.0f;
        total += a;
    }
    return c / total;
}

struct FillCase {
    const char* name;
    engine::Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    glm::vec2 centroid;  // where the visible part lies
};

TEST(ImageFill, ShowsTheFilledShareFromItsOrigin) {
    using M = engine::Image::FillMethod;
    // The three-quarter case is the full square less the missing quadrant: x is (0.5 - 0.25 *
    // 0.75) / 0.75 = 5/12, y is (0.5 - 0.25 * 0.25) / 0.75 = 7/12.
    const FillCase cases[] = {
        {"left quarter", M::Horizontal, engine::Image::ORIGIN_LEFT, true, 0.25f, {0.125f, 0.5f}},
        {"right quarter", M::Horizontal, engine::Image::ORIGIN_RIGHT, true, 0.25f, {0.875f, 0.5f}},
        {"bottom half", M::Vertical, engine::Image::ORIGIN_BOTTOM, true, 0.5f, {0.5f, 0.25f}},
        {"top tenth", M::Vertical, engine::Image::ORIGIN_TOP, true, 0.1f, {0.5f, 0.95f}},
        // A quarter turn from the top going clockwise covers the top-right quadrant.
        {"radial top clockwise", M::Radial360, engine::Image::ORIGIN360_TOP, true, 0.25f, {0.75f, 0.75f}},
        {"radial top anticlockwise", M::Radial360, engine::Image::ORIGIN360_TOP, false, 0.25f, {0.25f, 0.75f}},
        {"radial bottom half clockwise", M::Radial360, engine::Image::ORIGIN360_BOTTOM, true, 0.5f, {0.25f, 0.5f}},
        {"radial right three quarters", M::Radial360, engine::Image::ORIGIN360_RIGHT, false, 0.75f, {5 / 12.f, 7 / 12.f}},  // all but the bottom-right quadrant
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image image;
        image.type = engine::Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.FillAmount(c.amount);
        const auto polygon = image.FillPolygon();
        // Either winding is accepted here; only the size counts.
        EXPECT_NEAR(std::abs(Area(polygon)), c.amount, 1e-4f);
        const glm::vec2 centre = Centroid(polygon);
        EXPECT_NEAR(centre.x, c.centroid.x, 1e-3f);
        EXPECT_NEAR(centre.y, c.centroid.y, 1e-3f);
    }
}

TEST(ImageFill, EmptyAndFullEndsAndSimpleImagesIgnoreTheAmount) {
    engine::Image image;
    image.fillAmount = 0.3f;
    EXPECT_NEAR(Area(image.FillPolygon()), 1.0f, 1e-6f);  // Simple: the whole picture
    image.type = engine::Image::Type::Filled;
    // The setter clamps to the range 0 to 1, so -1 becomes 0 and 3 becomes 1.
    image.FillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    EXPECT_TRUE(image.FillPolygon().empty());
    image.FillAmount(3.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.fillMethod = engine::Image::FillMethod::Radial360;
    EXPECT_NEAR(Area(image.FillPolygon()), 1.0f, 1e-6f);
    // Ten steps of 0.1 fill it to the brim.
    image.FillAmount(0.0f);
    for (int i = 0; i < 10; ++i) image.FillAmount(image.FillAmount() + 0.1f);
    EXPECT_NEAR(std::abs(Area(image.FillPolygon())), 1.0f, 1e-5f);
}

}  // namespace

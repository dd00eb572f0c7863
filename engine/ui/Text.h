#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A line or paragraph of text in the Andika font, placed in its rectangle by `alignment`,
/// wrapped at the rectangle's width. The raster is kept and made again only when the text,
/// size, style or wrap width changes; colour changes only tint it.
class Text : public Graphic {
public:
    /// Longer texts are cut short (with a log line): a raster of more would take tens of megabytes.
    static constexpr std::size_t MAX_SHOWN_BYTES = 4096;

    std::string text;
    /// Canvas units (line height is about 1.25 of it).
    float fontSize = 40.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    /// Shrinks the font (down to half) until the text fits the rectangle.
    bool shrinkToFit = false;
    /// Outline around the letters, canvas units (0 = none).
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool shadow = false;
    glm::vec2 shadowOffset{2.0f, -3.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// Rasterisations of texts made so far in this process (each glyph run drawn by SDL_ttf).
    static std::uint64_t RasterisationCount();
    /// Screen pixels per canvas unit of the last draw (1 before the first one).
    float LastScale() const { return lastScale_; }
    /// Size of the text as last drawn, after any shrinking, in canvas units (zero before the
    /// first draw).
    glm::vec2 ShownSize() const;
    /// Lines of the text as last drawn (0 before the first draw): more than one when it wrapped.
    int ShownLines() const;

    void DrawGraphic(Painter& painter, const UiDrawState& state) override;

protected:
    /// The text to show; LocalizedText puts the translated phrase here.
    virtual const std::string& Shown() { return text; }

private:
    struct Raster;
    std::shared_ptr<Raster> raster_;
    float lastScale_ = 1.0f;
};

}  // namespace engine

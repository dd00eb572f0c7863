#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/BasePanelProperties.h"

/// Shows a panel by sliding its rectangle to `showPos` and hides it by sliding it to `hidePos`.
class MovePanelControl : public BasePanelProperties {
public:
    /// Seconds a slide takes.
    static constexpr float SLIDE_TIME = 0.3f;

    MovePanelControl(engine::RectTransform* rect, glm::vec2 showPos, glm::vec2 hidePos, bool isShown, bool swift = true)
        : rect(rect), showPos(showPos), hidePos(hidePos), swift(swift), isShown(isShown) {}

    /// A new slide stops the one running, so the last request wins.
    void OpenPanel() override;
    /// Ignored when already hidden.
    void ClosePanel() override;
    bool IsOpen() const override { return isShown; }

    engine::Ref<engine::RectTransform> rect;
    glm::vec2 showPos;
    glm::vec2 hidePos;
    /// Slides when true, jumps when false.
    bool swift = true;
    bool isShown = false;

private:
    void MoveTo(glm::vec2 position);
};

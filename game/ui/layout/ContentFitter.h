#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// Lays the pages of a scroll view's content side by side, each the size the content had,
/// and widens the content to hold them all. Runs once, at the end of its first frame.
class ContentFitter : public engine::Component {
public:
    /// The content rectangle (this object's).
    engine::Ref<engine::RectTransform> contentPanel;
    /// The pages: the active direct children.
    std::vector<engine::Ref<engine::RectTransform>> screens;

protected:
    void OnCreate() override;

private:
    engine::Routine Resize();
};

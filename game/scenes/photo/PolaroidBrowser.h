#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CaptureImage;
class Polaroid;

/// The frame arrows: one frame shows at a time, and the photo moves into it.
class PolaroidBrowser : public engine::Component {
public:
    engine::Ref<CaptureImage> captureImage;
    /// Every frame below this object, the inactive ones too, gathered on its first frame.
    std::vector<engine::Ref<Polaroid>> polaroids;
    int selected = -1;

    void Next();
    void Previous();

protected:
    void OnStart() override;

private:
    void Apply(int index);
};

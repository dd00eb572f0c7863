#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/FillType.h"

/// Shows a fill as the fill amount of a picture: the picture on the same object unless one is set.
class ImageFillType : public FillType {
public:
    engine::Ref<engine::Image> image;

    void UpdateUI(float val) override;

protected:
    void OnCreate() override;
};

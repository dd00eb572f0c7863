#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/Singleton.h"

/// A two-state switch shown by a picture: `onSprite` when on, `offSprite` when off.
/// The start state is the one set in the scene; it is not stored.
template <class T>
class BaseToggle : public Singleton<T> {
public:
    bool On = true;
    engine::Ref<engine::Image> image;
    /// Asset paths of the two pictures.
    std::string onSprite;
    std::string offSprite;

    bool IsOn() const { return On; }

    virtual void Toggle() {
        On = !On;
        UpdateSprite();
    }

    void UpdateSprite() {
        if (engine::Image* picture = image.Get()) picture->SpritePath(On ? onSprite : offSprite);
    }

protected:
    void OnCreate() override { UpdateSprite(); }
};

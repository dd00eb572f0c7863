#pragma once
#include <string>

#include "ActivityRoom.h"
#include "RoomItems.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/exercise/Massage.h"
#include "game/scenes/exercise/YogaPose.h"
#include "game/scenes/exercise/YogaScene.h"
#include "game/scenes/exercise/YogaScenePlayer.h"

namespace test {

/// The real yoga room with the kept layer the boot would have built, at `fps` frames a second.
struct Yoga : ActivityRoom {
    explicit Yoga(double fps = 60.0) : ActivityRoom(fps) {
        Enter(YogaScene::Register, YogaScene::NAME);
        boy = YogaScenePlayer::Instance();
    }

    FillProgress* Progress() { return ProgressOf(YogaScene::NAME); }
    template <class T>
    T* Item(const std::string& id) { return ShopItem<T>(t.Scene(), id); }
    /// The shop opened on the item's shelf, showing it, and its action button pressed.
    void Press(NonConsumableObject& item) {
        VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
        for (const auto& o : t.Scene().Objects())
            for (BaseItemCollection* shelf : o->GetComponentsInChildren<BaseItemCollection>(true))
                if (shelf->Contains(&item) && shop->currentObjects.Get() != shelf) shop->ShowcaseCollection(shelf, false);
        shop->ShowcaseItem(&item, false);
        shop->OnActionBtnClicked();
        Step(1);
    }
    /// Owned, then played from the shop.
    void Play(const std::string& id) {
        NonConsumableObject* item = Item<NonConsumableObject>(id);
        item->Purchase(0);
        Press(*item);
    }
    engine::Animator& Anim() const { return *boy->PlayerAnimator.Get(); }

    YogaScenePlayer* boy = nullptr;
};

}  // namespace test

#pragma once
#include <string>

#include "TestRuntime.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/exercise/Massage.h"
#include "game/scenes/exercise/YogaPose.h"
#include "game/scenes/exercise/YogaScene.h"
#include "game/scenes/exercise/YogaScenePlayer.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/controls/HelperManager.h"

namespace test {

/// The real yoga room with the kept layer the boot would have built, at `fps` frames a second.
struct Yoga {
    explicit Yoga(double fps = 60.0) : fps(fps), t({.headless = true}, TestRuntime::DefaultOptions(), {1280, 720}) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        YogaScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        scenes.LoadScene(YogaScene::NAME);
        Step(2);
        boy = YogaScenePlayer::Instance();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / fps);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * fps + 0.5)); }
    FillProgress* Progress() {
        IActivitiesPanel* panel = t.runtime.Get<IActivitiesPanel>();
        return panel ? panel->GetActivityProgress(YogaScene::NAME) : nullptr;
    }
    template <class T>
    T* Item(const std::string& id) {
        for (const auto& o : t.Scene().Objects())
            for (T* item : o->GetComponentsInChildren<T>(true))
                if (item->PurchasedID() == id) return item;
        return nullptr;
    }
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
    bool HandShown() const {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    }

    double fps;
    TestRuntime t;
    YogaScenePlayer* boy = nullptr;
};

}  // namespace test

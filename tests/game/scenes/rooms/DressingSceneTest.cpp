#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TestRuntime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/rooms/DressingScene.h"
#include "game/scenes/rooms/DressingScenePlayer.h"
#include "game/scenes/rooms/SleepScene.h"

namespace {

/// The real wardrobe with the kept layer; the child owns the sailor shirt and the crown.
struct Wardrobe {
    Wardrobe() : t({.headless = true}, test::TestRuntime::DefaultOptions()) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        DressingScene::Register(scenes);
        SleepScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        engine::WalletStore::For(t.runtime).AddItem("StripedShirt", 1);
        engine::WalletStore::For(t.runtime).AddItem("Crown", 1);
        scenes.LoadScene(DressingScene::NAME);
        t.Step(2);
        boy = DressingScenePlayer::Instance();
    }
    BaseItemCollection* Shelf(const char* name) { return t.Scene().Find("SceneItems")->FindChild(name)->GetComponent<BaseItemCollection>(); }
    WorldObject* Item(const char* shelf, const char* id) { return Shelf(shelf)->Host().FindChild(id)->GetComponent<WorldObject>(); }
    /// As the child does it: the shelf opened in the shop, the item browsed to and its button pressed.
    void Choose(const char* shelf, const char* id) {
        VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
        shop->ShowcaseCollection(Shelf(shelf), false);
        shop->ShowcaseItem(Item(shelf, id), false);
        shop->OnActionBtnClicked();
        t.Step(2);
    }
    /// The layer `id` over his `part` is there and seen.
    bool Wears(const char* part, const char* id) {
        engine::GameObject* figure = t.Scene().Find("BimblySpot")->FindChild("Bimbly");
        engine::GameObject* layer = figure ? figure->FindChild(std::string(part) + "/" + id) : nullptr;
        return layer && layer->ActiveInHierarchy();
    }

    test::TestRuntime t;
    DressingScenePlayer* boy = nullptr;
};

// Chosen in the wardrobe, the shirt (with both sleeves) and the crown stay on him in the next
// scene; a garment not owned is never worn, whatever the save names.
TEST(Dressing, ChosenClothesStayOnHimInTheNextScene) {
    Wardrobe w;
    ASSERT_NE(w.boy, nullptr);
    EXPECT_FALSE(w.Wears("Body", "StripedShirt"));
    w.Choose("Shirts", "StripedShirt");
    w.Choose("Hats", "Crown");
    EXPECT_TRUE(w.Wears("Body", "StripedShirt"));
    EXPECT_TRUE(w.Wears("Body/Head", "Crown"));
    w.t.runtime.GetScenes().LoadScene(SleepScene::NAME);
    w.t.Step(3);
    for (const char* part : {"Body", "Body/ArmLeft", "Body/ArmRight"}) EXPECT_TRUE(w.Wears(part, "StripedShirt")) << part;
    EXPECT_TRUE(w.Wears("Body/Head", "Crown"));
    EXPECT_FALSE(w.Wears("Body", "HeroShirt"));

    engine::WalletStore::For(w.t.runtime).SetPlayerData("Shirts", "HeroShirt");
    w.t.runtime.GetScenes().LoadScene(SleepScene::NAME);
    w.t.Step(3);
    EXPECT_FALSE(w.Wears("Body", "HeroShirt")) << "not his";
    EXPECT_FALSE(w.Wears("Body", "StripedShirt"));
}

// Back in the wardrobe with the sailor shirt on, the shop opens on it and leaves it on him,
// for each shelf and however often it is opened; the arrows go on from there.
TEST(Dressing, TheShopOpensOnWhatHeWears) {
    Wardrobe w;
    w.Choose("Shirts", "StripedShirt");
    w.Choose("Hats", "Crown");
    VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
    for (const auto& [shelf, worn] : {std::pair{"Shirts", "StripedShirt"}, std::pair{"Hats", "Crown"}, std::pair{"Shirts", "StripedShirt"}}) {
        SCOPED_TRACE(shelf);
        shop->ClosePanel();
        w.t.Step(2);
        shop->ShowcaseCollection(w.Shelf(shelf), false);
        w.t.Step(2);
        EXPECT_EQ(shop->currentObject.Get(), w.Item(shelf, worn));
        EXPECT_TRUE(w.Wears(std::string(shelf) == "Hats" ? "Body/Head" : "Body", worn)) << "still on him";
    }
    shop->ShowPreviousVariation();
    EXPECT_EQ(shop->currentObject.Get(), w.Item("Shirts", "StarShirt")) << "the one before it";
}

// A shirt's layers lie exactly over his body and both arms, the mirrored sleeve of his right arm
// too: no strip of his own red shirt shows beside a sleeve.
TEST(Dressing, AShirtsLayersLieOverTheirParts) {
    Wardrobe w;
    w.Choose("Shirts", "StripedShirt");
    engine::GameObject* figure = w.t.Scene().Find("BimblySpot")->FindChild("Bimbly");
    ASSERT_NE(figure, nullptr);
    for (const char* part : {"Body", "Body/ArmLeft", "Body/ArmRight"}) {
        SCOPED_TRACE(part);
        engine::GameObject* own = figure->FindChild(part);
        engine::GameObject* layer = own ? own->FindChild("StripedShirt") : nullptr;
        ASSERT_NE(layer, nullptr);
        const engine::Box under = own->GetComponent<engine::SpriteRenderer>()->Bounds();
        const engine::Box over = layer->GetComponent<engine::SpriteRenderer>()->Bounds();
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(over.Min()[axis], under.Min()[axis], 1e-4f) << axis;
            EXPECT_NEAR(over.Max()[axis], under.Max()[axis], 1e-4f) << axis;
        }
    }
}

// The perfume bottle is in his hand only while he sprays: any other state puts it away.
TEST(Dressing, ThePerfumeIsSeenOnlyWhileHeSprays) {
    Wardrobe w;
    engine::GameObject* bottle = w.t.Scene().Find("BimblySpot")->FindChild("Bimbly/Body/ArmRight/PerfumeBottle");
    ASSERT_NE(bottle, nullptr);
    EXPECT_FALSE(bottle->ActiveSelf());
    w.Choose("Perfumes", "Perfume");
    EXPECT_TRUE(bottle->ActiveSelf());
    EXPECT_TRUE(w.boy->PlayerAnimator->IsName("Spray"));
    w.t.StepSeconds(2.5);
    EXPECT_FALSE(bottle->ActiveSelf()) << "sprayed: put away";
    w.Choose("Perfumes", "Perfume");
    w.boy->PlayAnim("Twirl");
    EXPECT_FALSE(bottle->ActiveSelf());
}

}  // namespace

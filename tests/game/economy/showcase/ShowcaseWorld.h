#pragma once
#include <optional>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/ConsumableObject.h"
#include "game/economy/ItemCatalogue.h"
#include "game/economy/NonConsumableObject.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/economy/showcase/ShowcaseView.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/showcase/VirutalIAPPanel.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/PlayerInfoData.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

namespace test {

// Counts button clicks and coin sounds; the other calls are accepted and ignored.
struct MenuSounds : engine::Object, IMenuAudio {
    int clicks = 0;
    int coins = 0;
    void PlayBtnAudio() override { ++clicks; }
    void PlayLvlUpAudio() override {}
    void PlayCoinAudio() override { ++coins; }
    void IsPaused(bool) override {}
};

// Counts openings. The world does not provide it, so a test that wants a coins panel must do so
// itself.
struct CoinsPanelSpy : engine::Object, ICoinsPanel {
    int opened = 0;
    void OpenPanel() override { ++opened; }
};

/// What a collection of the little scene holds: item ids (the first is the default unless
/// `noDefault`), consumable or not.
struct CollectionDesc {
    // Used as the holder's name and as the IAPGroupName; the tests also find the saved choice
    // under it, as in PlayerData("Brush").
    const char* group;
    std::vector<const char*> ids;
    bool consumable = false;
    InteractionType interaction = InteractionType::Select;
    ShowcaseType exitType = ShowcaseType::SetSavedOrDefault;
};

/// A small activity scene: the shared slot bar and showcase on an interface layer, a dialog
/// maker, and item collections of real catalogue items, each item with a model that Show and
/// Hide switch. The first collection opens in the showcase on the first frame.
/// Where each of the default collections stands.
inline constexpr std::size_t BRUSHES = 0, PASTES = 1, MUSIC = 2;

struct ShowcaseWorld {
    // The order must match BRUSHES, PASTES and MUSIC, which index the resulting collections.
    static std::vector<CollectionDesc> DefaultCollections() {
        return {{"Brush", {"BlueBrush", "GreenBrush", "StarBrush"}},
                {"Paste", {"MintPaste", "StrawberryPaste", "BubblegumPaste"}, true},
                {"Music", {"Xylophone"}, false, InteractionType::Play}};
    }

    // The list must not be empty, as its first collection becomes the scene's default. Coins and
    // level are set even over data saved in a reused folder.
    explicit ShowcaseWorld(std::vector<CollectionDesc> descs = DefaultCollections(), engine::RuntimeOptions options = TestRuntime::DefaultOptions(),
                           int coins = 0, int level = 1)
        : rt({.headless = true}, std::move(options)) {
        // Provided before any panel is built, so the sounds are in place from the first frame.
        rt.runtime.Provide<IMenuAudio>(sounds);
        engine::WalletStore::For(rt.runtime).SetBalance(engine::WalletStore::COINS, coins);
        LevelProgress::PlayerLevel(level);
        engine::GameObject& canvas = UiBuild::Canvas(rt.Scene(), "UICanvas", 10);
        bar = &ShowcaseView::BuildSlotBar(canvas);
        showcase = &ShowcaseView::BuildShowcase(canvas);
        engine::GameObject& dialogLayer = UiBuild::Fill(canvas, "Dialogs").Host();
        dialogs = &dialogLayer.AddComponent<DialogBoxCreator>();
        engine::GameObject& root = rt.Create("Items");
        // Must run before SceneItems is added, whose set-up takes the front of this list.
        for (const CollectionDesc& desc : descs) collections.push_back(&MakeCollection(root, desc));
        scene = &root.AddComponent<SceneItems>([&](SceneItems& s) { s.defaultItemCollection = collections.front(); });
        // The first frame opens the default collection; without it tests would begin with the
        // showcase still closed.
        rt.Step();
    }

    BaseItemCollection& MakeCollection(engine::GameObject& root, const CollectionDesc& desc) {
        engine::GameObject& holder = root.CreateChild(desc.group);
        std::vector<WorldObject*> made;
        for (const char* id : desc.ids) {
            engine::GameObject& object = holder.CreateChild(id);
            engine::GameObject& model = object.CreateChild("Model");
            // The cast gives both arms of the conditional a common type, since pointers to the two
            // item classes do not convert to each other.
            PurchaseableObject* item = desc.consumable ? static_cast<PurchaseableObject*>(&object.AddComponent<ConsumableObject>())
                                                       : &object.AddComponent<NonConsumableObject>();
            item->Name = id;
            item->visiblePart = &model;
            made.push_back(item);
        }
        // Comes after the items, because the first one made becomes the default.
        return holder.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
            c.defaultItem = made.front();
            c.IAPGroupName = desc.group;
            c.icon = "art/ui/showcase/slot.svg";
            c.interactionType = desc.interaction;
            c.ExitType = desc.exitType;
        });
    }

    engine::WalletStore& Wallet() { return engine::WalletStore::For(rt.runtime); }
    // The id must be in the catalogue, as the result of Find is dereferenced at once.
    int Price(const char* id) { return ItemCatalogue::For(rt.runtime).Find(id)->price; }
    PurchaseableObject& Item(std::size_t collection, std::size_t i) {
        // An index out of range throws from at(); the object found must be a PurchaseableObject,
        // because the cast result is not checked.
        return *dynamic_cast<PurchaseableObject*>(collections.at(collection)->objects.at(i).Get());
    }
    static bool Shown(const WorldObject& object) { return object.visiblePart->ActiveSelf(); }

    void TapSlot(std::size_t i) { bar->itemSlots.at(i)->OnClickHandle(); }
    // Goes through the button's own Click, so a button that takes no taps, as in a hidden
    // showcase, ignores it.
    void TapAction() { showcase->buyBtn->Click(); }
    void TapNext() { showcase->nextBtn->Click(); }

    /// What a button reads: "phrase:<key>" for a phrase, its digits otherwise; "" when hidden.
    static std::string Reads(const engine::Button* button) {
        // Tested first, so a hidden button reads as empty whatever text it still holds.
        if (!button->Host().ActiveSelf()) return "";
        // A phrase wins over digits: an owned brush reads "phrase:Select", while one for sale at
        // 150 reads "150" from the child named Digits.
        if (const auto* phrase = button->Host().GetComponentInChildren<engine::LocalizedText>(); phrase) return "phrase:" + phrase->key;
        return button->Host().FindChild("Digits")->GetComponent<engine::Text>()->text;
    }

    /// The dialog open now, if any.
    DialogBox* OpenDialog() const {
        // Ended boxes can still be found under the layer, so they are passed over.
        for (DialogBox* box : dialogs->Host().GetComponentsInChildren<DialogBox>())
            if (!box->Ended()) return box;
        return nullptr;
    }

    int TimesPurchased(const std::string& id) const {
        for (const ItemInfoData& entry : PlayerInfoData::Instance().ItemInfoManager.itemsPurchased)
            if (entry.itemId == id) return entry.times;
        // An item never bought has no entry and counts as 0.
        return 0;
    }

    // Declared before the runtime that is handed a reference to it: members are destroyed in
    // reverse order, so the sounds outlive the runtime.
    MenuSounds sounds;
    TestRuntime rt;
    VirutalIAPPanel* bar = nullptr;
    VirtualItemShowcase* showcase = nullptr;
    DialogBoxCreator* dialogs = nullptr;
    SceneItems* scene = nullptr;
    // In the order of the descriptions, so a description's index also finds its collection and its
    // slot in the bar.
    std::vector<BaseItemCollection*> collections;
};

}  // namespace test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/eating/FoodItem.h"
#include "game/scenes/eating/FoodManager.h"

namespace {

/// A tray of three slots and a menu of a bun and a pea, the child owning `buns` and `peas`.
struct SmallTray {
    SmallTray(int buns, int peas) {
        engine::ObjectTemplates& templates = engine::ObjectTemplates::For(t.runtime);
        for (const char* name : {"Bun", "Pea"})
            templates.Register(std::string(name) + "Piece", [name](engine::GameObject& piece) {
                engine::GameObject& look = piece.CreateChild("Look");
                look.AddComponent<engine::SpriteRenderer>();
                piece.AddComponent<FoodItem>([&](FoodItem& f) {
                    f.Name = name;
                    f.visiblePart = &look;
                });
            });
        engine::WalletStore& wallet = engine::WalletStore::For(t.runtime);
        if (buns) wallet.AddItem("Bun", buns);
        if (peas) wallet.AddItem("Pea", peas);
        engine::GameObject& menu = t.Create("Menu");
        engine::GameObject& foods = menu.CreateChild("Foods");
        for (const char* name : {"Bun", "Pea"})
            menu_.push_back(&foods.CreateChild(name).AddComponent<FoodItem>([&](FoodItem& f) {
                f.Name = name;
                f.piece = std::string(name) + "Piece";
            }));
        foods.AddComponent<BaseItemCollection>();
        SceneItems& items = menu.AddComponent<SceneItems>();
        engine::GameObject& holder = t.Create("Tray");
        std::vector<engine::Ref<engine::GameObject>> slots;
        for (int m = 0; m < 3; ++m) slots.emplace_back(&holder.CreateChild("Slot"));
        left = &t.Create("Left");
        right = &t.Create("Right");
        tray = &holder.AddComponent<FoodManager>([&](FoodManager& f) {
            f.edibileItems = &items;
            f.maxItemPositons = slots;
            f.leftBtn = left;
            f.rightBtn = right;
        });
        t.Step(2);
        for (const auto& piece : tray->foods) pieces.push_back(piece.Get());
    }
    /// Positions in `pieces` (the tray as it was first laid out) of what the slots show.
    std::vector<int> Window() const {
        std::vector<int> shown;
        for (std::size_t m = 0; m < 3; ++m) {
            const int i = tray->IndexInSlot(m);
            if (i < 0) continue;
            for (std::size_t p = 0; p < pieces.size(); ++p)
                if (pieces[p] == tray->foods[static_cast<std::size_t>(i)].Get()) shown.push_back(static_cast<int>(p));
        }
        return shown;
    }
    std::vector<int> Arrows() const { return {left->ActiveSelf() ? 1 : 0, right->ActiveSelf() ? 1 : 0}; }

    test::TestRuntime t;
    FoodManager* tray = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    std::vector<FoodItem*> menu_;
    std::vector<FoodItem*> pieces;
};

// Three buns and two peas in three slots: five pieces, the first three shown, only the right
// arrow; the arrows walk the window one piece at a time to the end and back.
TEST(FoodTray, LaysOutEveryOwnedUnitAndScrollsOnePieceAtATime) {
    SmallTray s(3, 2);
    ASSERT_EQ(s.tray->foods.size(), 5u);
    EXPECT_EQ(s.Window(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.Arrows(), (std::vector<int>{0, 1}));
    for (const auto& piece : s.tray->foods) EXPECT_EQ(piece->visiblePart->ActiveSelf(), piece->fallback.Get() != nullptr);
    s.tray->OnRightButtonClick();
    EXPECT_EQ(s.Window(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.Arrows(), (std::vector<int>{1, 1}));
    s.tray->OnRightButtonClick();
    EXPECT_EQ(s.Window(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(s.Arrows(), (std::vector<int>{1, 0}));
    s.tray->OnLeftBtnClick();
    EXPECT_EQ(s.Window(), (std::vector<int>{1, 2, 3}));
}

// A purchase with room on the tray fills the first empty slot; with a full tray the window
// scrolls so that the new piece is in the last slot.
TEST(FoodTray, ABoughtPieceGoesToAnEmptySlotOrScrollsIntoTheLastOne) {
    struct Row {
        const char* name;
        int buns;
        std::size_t slotOfNew;
        int rightArrow;
    };
    // With four buns the fourth stays to the right of the new piece.
    for (const Row row : {Row{"room for it", 1, 1, 0}, Row{"a full tray", 4, 2, 1}}) {
        SCOPED_TRACE(row.name);
        SmallTray s(row.buns, 0);
        FoodItem::FoodPurchased().Raise(s.menu_[1]);
        ASSERT_EQ(s.tray->foods.size(), static_cast<std::size_t>(row.buns + 1));
        const FoodItem* added = s.tray->foods[static_cast<std::size_t>(s.tray->IndexInSlot(row.slotOfNew))].Get();
        EXPECT_EQ(added->Name, "Pea");
        EXPECT_EQ(s.Arrows()[1], row.rightArrow);
    }
}

// Eating closes the window up: the last piece of a long list and a piece with fewer than three
// after it leave the last three shown; a piece with three after it leaves the window starting
// at the piece that followed it; a short list shows from its start.
TEST(FoodTray, EatingAPieceClosesTheWindowUp) {
    struct Row {
        const char* name;
        int buns, rights, eaten;
        std::vector<int> window;
    };
    const Row rows[] = {
        {"the last of a long list", 7, 4, 6, {3, 4, 5}},
        {"a middle one with three after it", 7, 1, 2, {3, 4, 5}},
        {"one with fewer than three after it", 7, 4, 4, {3, 5, 6}},
        {"a short list", 3, 0, 1, {0, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmallTray s(row.buns, 0);
        for (int i = 0; i < row.rights; ++i) s.tray->OnRightButtonClick();
        FoodItem* eaten = s.pieces[static_cast<std::size_t>(row.eaten)];
        eaten->OnUse();
        s.t.Step();
        EXPECT_EQ(s.Window(), row.window);
        EXPECT_EQ(engine::WalletStore::For(s.t.runtime).ItemCount("Bun"), row.buns - 1);
        EXPECT_EQ(s.tray->foods.size(), static_cast<std::size_t>(row.buns - 1));
    }
}

}  // namespace

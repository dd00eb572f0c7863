/*
 * Lays out two trees of objects on the canvas, the group menu first and then the activities panel,
 * where the objects that hold the values live apart from the tiles and bars that show them. The
 * pages are built before the rest of the card's contents that depend on them: each tile makes its
 * activity's value and notes it by name in a map, and the energy links and category lists are then
 * looked up in that map. Clicks reach the panels through references tested at each tap. As its
 * last step the builder has the panel gather the values made under it.
 */
#include "game/progress/ActivitiesPanelView.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/EnergyProgress.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivityGroupPanel.h"
#include "game/progress/ActivityPictures.h"
#include "game/progress/ActivityTree.h"
#include "game/progress/CategoryProgress.h"
#include "game/progress/SliderFillType.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/ComingSoonBadge.h"

namespace ActivitiesPanelView {

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 CARD{1040.0f, 640.0f};
constexpr glm::vec2 PAGE{860.0f, 400.0f};
// An activity is a tile: its picture big on top, the word under it, its bar at the foot.
constexpr float TILE_HEIGHT = 300.0f;
// Reached by rows of up to three tiles; from four on the room on the page decides, as four tiles
// get (812 - 3 * 14) / 4 = 192.5 each.
constexpr float TILE_MAX_WIDTH = 196.0f;
constexpr float TILE_GAP = 14.0f;
constexpr float TILE_PICTURE = 150.0f;
constexpr float ARROW = 80.0f;
constexpr float ARROW_INSET = 28.0f;
// How far the pager's arrows reach in over each side of the page, and a little more, so the
// tiles stay clear of them.
constexpr float ARROW_REACH = ARROW_INSET + ARROW - (CARD.x - PAGE.x) / 2 + 6.0f;
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 TILE_COLOUR{0.55f, 0.82f, 0.98f, 1.0f};
const glm::vec4 GROUP_COLOUR{1.0f, 0.85f, 0.45f, 1.0f};
const glm::vec4 BAR_BACK{0.88f, 0.84f, 0.95f, 1.0f};
const glm::vec4 BAR_FILL{0.45f, 0.8f, 0.4f, 1.0f};
const glm::vec4 ENERGY_FILL{1.0f, 0.7f, 0.25f, 1.0f};

using Activities = std::map<std::string, ActivityProgress*, std::less<>>;

// Ties the subscription to the panel and hands the action a live panel: the reference is looked up
// at the click, and a panel that is gone by then makes the click do nothing.
template <class F>
void OnClick(engine::Button& button, ActivitiesManagerPanel& panel, F action) {
    engine::Ref<ActivitiesManagerPanel> ref(&panel);
    button.onClick.Subscribe(&panel, [ref, action] {
        if (ActivitiesManagerPanel* p = ref.Get()) action(*p);
    });
}

// The key does double duty, as the name of the new element and as the text to look up, so a phrase
// can be found in the tree by its key.
engine::LocalizedText& Phrase(engine::GameObject& parent, const std::string& key, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                              float fontSize) {
    engine::RectTransform& label = UiBuild::Element(parent, key, anchor, size, offset);
    return label.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = INK;
        t.bold = true;
        t.wrap = false;
        t.shrinkToFit = true;
    });
}

/// A bar on `parent` that shows the value made with it.
engine::GameObject& BarObject(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, glm::vec4 fill) {
    // The fill component sits on the same object as the bar's pictures, and that object is what
    // the callers hand to a value as its `_DisplayObject`.
    engine::RectTransform& bar = UiBuild::Element(parent, "Bar", anchor, size, offset);
    UiBuild::Bar(bar.Host(), BAR_BACK, fill);
    bar.Host().AddComponent<SliderFillType>();
    return bar.Host();
}

/// A pill for a group: its picture at the left, read first, and the word beside it (the word
/// takes the whole pill when the picture is missing).
engine::RectTransform& GroupPill(engine::GameObject& parent, const std::string& name, const std::string& group, glm::vec2 anchor,
                                 glm::vec2 size, glm::vec2 offset, float fontSize) {
    // In a pill 210 wide and 76 high the picture is 66 square, the word starts at 66 + 12 = 78 and
    // stops 76 / 4 = 19 short of the right end, which leaves it 113. Without a picture it starts
    // at 16 and gets 175.
    engine::RectTransform& pill = UiBuild::Element(parent, name, anchor, size, offset);
    UiBuild::Picture(pill.Host(), GROUP_COLOUR, size.y / 2).outlineWidth = 4.0f;
    const float side = size.y - 10;
    const bool pictured = UiBuild::ArtElement(pill.Host(), "Picture", ActivityPictures::ForGroup(group), {0.0f, 0.5f}, {side, side}, {8, 0});
    const float wordLeft = pictured ? side + 12 : 16;
    // Clear of the pill's round end.
    const float wordRight = size.y / 4;
    engine::LocalizedText& word =
        Phrase(pill.Host(), "ActivityGroup_" + group, {1.0f, 0.5f}, {size.x - wordLeft - wordRight, size.y - 12}, {-wordRight, 0}, fontSize);
    word.shrinkToFit = true;
    return pill;
}

// Makes the tile on the page and, under `values`, the object that holds the activity's progress.
// The progress also goes into `made`, where `Derived` looks it up once all pages stand.
void Tile(engine::GameObject& page, engine::GameObject& values, const ActivityEntry& entry, glm::vec2 at, float width,
          ActivitiesManagerPanel& panel, Activities& made) {
    engine::RectTransform& tile = UiBuild::Element(page, entry.name, CENTRE, {width, TILE_HEIGHT}, at);
    engine::Image& face = UiBuild::Picture(tile.Host(), TILE_COLOUR, 30.0f);
    face.outlineWidth = 4.0f;
    face.outlineColor = INK;
    // The picture keeps at least 14 free on both sides, so it shrinks with a narrow tile: at a
    // width of 151.2 it is 123.2 square instead of 150.
    const float side = std::min(TILE_PICTURE, width - 28);
    const bool pictured = UiBuild::ArtElement(tile.Host(), "Picture", ActivityPictures::ForActivity(entry.name), {0.5f, 1.0f}, {side, side}, {0, -14});
    // Two lines of words fit under the picture; without it they sit where it would be.
    const float wordTop = pictured ? 14 + side + 2 : 14;
    // With a picture of 150 the word runs from 166 to 242 below the tile's top, just clear of the
    // bar, whose upper edge is at 300 - 18 - 34 = 248. Without one it takes over the picture's
    // height and ends at 240.
    const float wordHeight = pictured ? 76 : side + 76;
    engine::LocalizedText& word = Phrase(tile.Host(), "Activity_" + entry.name, {0.5f, 1.0f}, {width - 16, wordHeight}, {0, -wordTop}, 30.0f);
    word.shrinkToFit = true;
    // An activity that fills nothing gets no bar, and its value is then left with a null
    // `_DisplayObject`.
    engine::GameObject* bar = entry.fills ? &BarObject(tile.Host(), {0.5f, 0.0f}, {width - 36, 34}, {0, 18}, BAR_FILL) : nullptr;
    engine::GameObject& value = values.CreateChild(entry.name);
    ActivityProgress& progress = value.AddComponent<ActivityProgress>([&](ActivityProgress& p) {
        p._DisplayObject = bar;
        p.activtityType = entry.type;
    });
    made.emplace(entry.name, &progress);
    const engine::Ref<ActivityProgress> ref(&progress);
    OnClick(tile.Host().AddComponent<engine::Button>(), panel, [ref](ActivitiesManagerPanel& p) { p.OpenActivity(ref.Get()); });
    // Over the picture, where the child looks first.
    ComingSoonBadge::Add(tile.Host(), entry.name, {side, side}, {0, TILE_HEIGHT / 2 - 14 - side / 2});
}

/// The group's activities side by side under its title, each as wide as the page allows
/// between the pager's arrows.
void Tiles(engine::GameObject& page, engine::GameObject& values, const std::vector<const ActivityEntry*>& entries,
           ActivitiesManagerPanel& panel, Activities& made) {
    const float count = static_cast<float>(entries.size());
    // The reach is 28 + 80 - 90 + 6 = 24 on each side, so the tiles share 860 - 48 = 812.
    const float room = PAGE.x - 2 * ARROW_REACH;
    // The lower bound of 1 keeps an empty group from dividing by zero; the loop below then makes
    // nothing.
    const float width = std::min(TILE_MAX_WIDTH, (room - TILE_GAP * (count - 1)) / std::max(count, 1.0f));
    // Centres the row on the page: three tiles of 196 with gaps of 14 span 616, so their middles
    // fall at -210, 0 and 210.
    float x = -(width * count + TILE_GAP * (count - 1)) / 2 + width / 2;
    // The tiles' feet stand 10 above the page's lower edge. Their middle is at -200 + 10 + 150 =
    // -40 and their top at 110, which leaves the upper 90 of the page to the title.
    const float y = -PAGE.y / 2 + 10 + TILE_HEIGHT / 2;
    for (const ActivityEntry* entry : entries) {
        Tile(page, values, *entry, {x, y}, width, panel, made);
        x += width + TILE_GAP;
    }
}

// Puts the pages edge to edge in one wide strip behind a view the size of a single page, so page i
// starts at 860 * i and the pager moves the strip by whole pages.
void Pages(engine::GameObject& card, engine::GameObject& values, const ActivityTree& tree, ActivitiesManagerPanel& panel,
           Activities& made) {
    const int pages = static_cast<int>(tree.Groups().size());
    engine::RectTransform& view = UiBuild::Element(card, "Groups", CENTRE, PAGE, {0, -10});
    engine::RectTransform& content = UiBuild::Element(view.Host(), "Content", {0.0f, 0.5f}, {PAGE.x * static_cast<float>(pages), PAGE.y});
    content.pivot = {0.0f, 0.5f};
    view.Host().AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = &content;
        s.vertical = false;
        s.clip = true;
    });
    engine::Button& prev = UiBuild::RoundButton(card, "PrevButton", {0.0f, 0.5f}, ARROW, {ARROW_INSET, -10}, "art/ui/back.svg");
    engine::Button& next = UiBuild::RoundButton(card, "NextButton", {1.0f, 0.5f}, ARROW, {-ARROW_INSET, -10}, "art/ui/back.svg");
    // Both buttons use the same picture, so this one is mirrored to point the other way.
    next.Host().transform.LocalScale({-1.0f, 1.0f, 1.0f});
    panel.pager = &view.Host().AddComponent<ScrollRectSnap>([&](ScrollRectSnap& s) {
        s.screens = pages;
        s.nextBtn = &next;
        s.prevBtn = &prev;
    });
    for (int i = 0; i < pages; ++i) {
        const std::string& group = tree.Groups()[static_cast<std::size_t>(i)];
        engine::RectTransform& page = UiBuild::Element(content.Host(), group, {0.0f, 0.5f}, PAGE, {PAGE.x * static_cast<float>(i), 0});
        Phrase(page.Host(), "ActivityGroup_" + group, {0.5f, 1.0f}, {600, 56}, {0, -12}, 42.0f);
        Tiles(page.Host(), values, tree.InGroup(group), panel, made);
        // Added in the order the pages are laid out, so a group's index in this list is also the
        // number of its page. Keep the two in step.
        panel.groups.push_back(group);
    }
}

void Tabs(engine::GameObject& card, const ActivityTree& tree, ActivitiesManagerPanel& panel) {
    // The tabs share the card's width less 40 at each side: four groups get 960 / 4 = 240 each, of
    // which the tab fills 220. A tree without groups divides by 1 and makes no tab.
    const float width = (CARD.x - 80) / static_cast<float>(std::max<std::size_t>(tree.Groups().size(), 1));
    float x = -(CARD.x - 80) / 2 + width / 2;
    for (const std::string& group : tree.Groups()) {
        engine::RectTransform& tab = GroupPill(card, "Tab" + group, group, {0.5f, 0.0f}, {width - 20, 84}, {x, 18}, 30.0f);
        // The capture copies the name, so the button does not depend on the tree staying alive
        // after the build.
        OnClick(tab.Host().AddComponent<engine::Button>(), panel, [group](ActivitiesManagerPanel& p) { p.ShowGroup(group); });
        x += width;
    }
}

// Needs the finished map, since an activity may take its energy from one on a later page. The
// lookups are not tested: each name linked here must belong to an activity that got a tile, which
// means its group must be among the tree's groups.
void Derived(engine::GameObject& values, const ActivityTree& tree, const Activities& made) {
    for (const ActivityEntry& entry : tree.Activities())
        if (!entry.energy.empty()) made.find(entry.name)->second->energyActivity = made.find(entry.energy)->second;
    for (const std::string& category : tree.Categories())
        values.CreateChild(category).AddComponent<CategoryProgress>([&](CategoryProgress& c) {
            for (const ActivityEntry* entry : tree.InCategory(category)) c.fillProgresses.emplace_back(made.find(entry->name)->second);
        });
}

/// A column of one button per group at the right of the home scene.
void GroupMenu(engine::GameObject& panelCanvas, const ActivityTree& tree) {
    constexpr glm::vec2 BUTTON{210, 76};
    constexpr float GAP = 14;
    // The component sits on this root and switches the child `Menu`, so hiding the menu leaves the
    // object that listens for scene changes active.
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "ActivityGroupPanel");
    // Each button counts with one gap: three groups give 3 * 90 = 270, and the buttons' middles
    // fall at 97, 7 and -83.
    const float height = static_cast<float>(tree.Groups().size()) * (BUTTON.y + GAP);
    engine::RectTransform& menu = UiBuild::Element(root.Host(), "Menu", {1.0f, 0.5f}, {BUTTON.x, height}, {-30, -70});
    menu.Host().SetActive(false);
    ActivityGroupPanel& panel = root.Host().AddComponent<ActivityGroupPanel>([&](ActivityGroupPanel& p) { p.Panel = &menu.Host(); });
    const engine::Ref<ActivityGroupPanel> ref(&panel);
    float y = height / 2 - BUTTON.y / 2;
    for (const std::string& group : tree.Groups()) {
        engine::RectTransform& button = GroupPill(menu.Host(), "Group" + group, group, CENTRE, BUTTON, {0, y}, 34.0f);
        button.Host().AddComponent<engine::Button>().onClick.Subscribe(&panel, [ref, group] {
            if (ActivityGroupPanel* p = ref.Get()) p->OnClickHandle(group);
        });
        y -= BUTTON.y + GAP;
    }
}

}  // namespace

ActivitiesManagerPanel& Build(engine::GameObject& panelCanvas, const ActivityTree& tree) {
    GroupMenu(panelCanvas, tree);
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "ActivitiesPanel");
    engine::RectTransform& card = UiBuild::Element(root.Host(), "Card", CENTRE, CARD);
    UiBuild::Picture(card.Host(), {1.0f, 0.97f, 0.9f, 1.0f}, 48.0f).outlineWidth = 6.0f;
    // Closed before the panel sees it, so it does not count as opened.
    card.Host().transform.LocalScale(glm::vec3(0.0f));
    ActivitiesManagerPanel& panel = root.Host().AddComponent<ActivitiesManagerPanel>([&](ActivitiesManagerPanel& p) { p.Panel = &card.Host(); });

    // A child of the root and not of the card, so the scaling that opens and closes the card does
    // not touch the objects that hold the values.
    engine::GameObject& values = root.Host().CreateChild("Values");
    Phrase(card.Host(), "Energy", {0.0f, 1.0f}, {260, 56}, {180, -50}, 36.0f);
    engine::GameObject& energyBar = BarObject(card.Host(), CENTRE, {380, 40}, {120, CARD.y / 2 - 50}, ENERGY_FILL);
    values.CreateChild("Energy").AddComponent<EnergyProgress>([&](EnergyProgress& e) { e._DisplayObject = &energyBar; });

    // Holds plain pointers and lives just as long as this build; whatever outlasts it keeps
    // references of its own.
    Activities made;
    Pages(card.Host(), values, tree, panel, made);
    Derived(values, tree, made);
    Tabs(card.Host(), tree, panel);
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 100, {-20, -20}, "art/ui/close.svg");
    OnClick(close, panel, [](ActivitiesManagerPanel& p) { p.OnCloseBtnClick(); });
    // The values were made after the panel component, so what it gathered at its creation lacks
    // them.
    panel.CollectValues();
    return panel;
}

}  // namespace ActivitiesPanelView

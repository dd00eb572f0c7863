#include "game/progress/ActivitiesPanelView.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/EnergyProgress.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivityGroupPanel.h"
#include "game/progress/ActivityTree.h"
#include "game/progress/CategoryProgress.h"
#include "game/progress/SliderFillType.h"
#include "game/ui/UiBuild.h"

namespace ActivitiesPanelView {

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 CARD{1040.0f, 640.0f};
constexpr glm::vec2 PAGE{860.0f, 400.0f};
constexpr float ROW_HEIGHT = 76.0f;
/// Narrower than the page: the page arrows stand at its sides, clear of every row.
constexpr float ROW_WIDTH = PAGE.x - 100.0f;
constexpr float ARROW = 80.0f;
constexpr float ARROW_INSET = 28.0f;
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 BAR_BACK{0.88f, 0.84f, 0.95f, 1.0f};
const glm::vec4 BAR_FILL{0.45f, 0.8f, 0.4f, 1.0f};
const glm::vec4 ENERGY_FILL{1.0f, 0.7f, 0.25f, 1.0f};

using Activities = std::map<std::string, ActivityProgress*, std::less<>>;

template <class F>
void OnClick(engine::Button& button, ActivitiesManagerPanel& panel, F action) {
    engine::Ref<ActivitiesManagerPanel> ref(&panel);
    button.onClick.Subscribe(&panel, [ref, action] {
        if (ActivitiesManagerPanel* p = ref.Get()) action(*p);
    });
}

void Phrase(engine::GameObject& parent, const std::string& key, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize) {
    engine::RectTransform& label = UiBuild::Element(parent, key, anchor, size, offset);
    label.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = INK;
        t.bold = true;
        t.wrap = false;
        t.shrinkToFit = true;
    });
}

/// A bar on `parent` that shows the value made with it.
engine::GameObject& BarObject(engine::GameObject& parent, glm::vec2 offset, glm::vec4 fill) {
    engine::RectTransform& bar = UiBuild::Element(parent, "Bar", CENTRE, {380, 40}, offset);
    UiBuild::Bar(bar.Host(), BAR_BACK, fill);
    bar.Host().AddComponent<SliderFillType>();
    return bar.Host();
}

void Row(engine::GameObject& page, engine::GameObject& values, const ActivityEntry& entry, float y, ActivitiesManagerPanel& panel,
         Activities& made) {
    engine::RectTransform& row = UiBuild::Element(page, entry.name, CENTRE, {ROW_WIDTH, ROW_HEIGHT - 10}, {0, y});
    UiBuild::Picture(row.Host(), {0.55f, 0.82f, 0.98f, 1.0f}, 36.0f);
    Phrase(row.Host(), "Activity_" + entry.name, {0.0f, 0.5f}, {330, 60}, {20, 0}, 34.0f);
    engine::GameObject* bar = entry.fills ? &BarObject(row.Host(), {180, 0}, BAR_FILL) : nullptr;
    engine::GameObject& value = values.CreateChild(entry.name);
    ActivityProgress& progress = value.AddComponent<ActivityProgress>([&](ActivityProgress& p) {
        p._DisplayObject = bar;
        p.activtityType = entry.type;
    });
    made.emplace(entry.name, &progress);
    const engine::Ref<ActivityProgress> ref(&progress);
    OnClick(row.Host().AddComponent<engine::Button>(), panel, [ref](ActivitiesManagerPanel& p) { p.OpenActivity(ref.Get()); });
}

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
    next.Host().transform.LocalScale({-1.0f, 1.0f, 1.0f});
    panel.pager = &view.Host().AddComponent<ScrollRectSnap>([&](ScrollRectSnap& s) {
        s.screens = pages;
        s.nextBtn = &next;
        s.prevBtn = &prev;
    });
    for (int i = 0; i < pages; ++i) {
        const std::string& group = tree.Groups()[static_cast<std::size_t>(i)];
        engine::RectTransform& page = UiBuild::Element(content.Host(), group, {0.0f, 0.5f}, PAGE, {PAGE.x * static_cast<float>(i), 0});
        Phrase(page.Host(), "ActivityGroup_" + group, {0.5f, 1.0f}, {600, 70}, {0, -24}, 42.0f);
        float y = PAGE.y / 2 - 96 - ROW_HEIGHT / 2;
        for (const ActivityEntry* entry : tree.InGroup(group)) {
            Row(page.Host(), values, *entry, y, panel, made);
            y -= ROW_HEIGHT;
        }
        panel.groups.push_back(group);
    }
}

void Tabs(engine::GameObject& card, const ActivityTree& tree, ActivitiesManagerPanel& panel) {
    const float width = (CARD.x - 80) / static_cast<float>(std::max<std::size_t>(tree.Groups().size(), 1));
    float x = -(CARD.x - 80) / 2 + width / 2;
    for (const std::string& group : tree.Groups()) {
        engine::RectTransform& tab = UiBuild::Element(card, "Tab" + group, {0.5f, 0.0f}, {width - 20, 60}, {x, 42});
        UiBuild::Picture(tab.Host(), {1.0f, 0.85f, 0.45f, 1.0f}, 35.0f);
        Phrase(tab.Host(), "ActivityGroup_" + group, CENTRE, {width - 70, 56}, {0, 0}, 32.0f);
        OnClick(tab.Host().AddComponent<engine::Button>(), panel, [group](ActivitiesManagerPanel& p) { p.ShowGroup(group); });
        x += width;
    }
}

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
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "ActivityGroupPanel");
    const float height = static_cast<float>(tree.Groups().size()) * (BUTTON.y + GAP);
    engine::RectTransform& menu = UiBuild::Element(root.Host(), "Menu", {1.0f, 0.5f}, {BUTTON.x, height}, {-30, -70});
    menu.Host().SetActive(false);
    ActivityGroupPanel& panel = root.Host().AddComponent<ActivityGroupPanel>([&](ActivityGroupPanel& p) { p.Panel = &menu.Host(); });
    const engine::Ref<ActivityGroupPanel> ref(&panel);
    float y = height / 2 - BUTTON.y / 2;
    for (const std::string& group : tree.Groups()) {
        engine::RectTransform& button = UiBuild::Element(menu.Host(), "Group" + group, CENTRE, BUTTON, {0, y});
        UiBuild::Picture(button.Host(), {1.0f, 0.85f, 0.45f, 1.0f}, BUTTON.y / 2).outlineWidth = 4.0f;
        // Clear of the pill's round ends in every language.
        Phrase(button.Host(), "ActivityGroup_" + group, CENTRE, BUTTON - glm::vec2(BUTTON.y * 0.75f, 16), {0, 0}, 34.0f);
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

    engine::GameObject& values = root.Host().CreateChild("Values");
    Phrase(card.Host(), "Energy", {0.0f, 1.0f}, {260, 56}, {180, -50}, 36.0f);
    engine::GameObject& energyBar = BarObject(card.Host(), {120, CARD.y / 2 - 50}, ENERGY_FILL);
    values.CreateChild("Energy").AddComponent<EnergyProgress>([&](EnergyProgress& e) { e._DisplayObject = &energyBar; });

    Activities made;
    Pages(card.Host(), values, tree, panel, made);
    Derived(values, tree, made);
    Tabs(card.Host(), tree, panel);
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 100, {-20, -20}, "art/ui/close.svg");
    OnClick(close, panel, [](ActivitiesManagerPanel& p) { p.OnCloseBtnClick(); });
    panel.CollectValues();
    return panel;
}

}  // namespace ActivitiesPanelView

/*
 * Builds the controls shared by the scenes, on two canvases: the corner buttons on the interface
 * canvas and the info panel on the panel canvas. Each builder makes the elements first, then adds
 * the component that runs them and hands it pointers to those elements, and last ties the clicks
 * to its methods. Groups and buttons that should not show at first are switched off here, and
 * their components hold the pointers needed to show them later. MoreAppsIcon finds one picture
 * again afterwards by walking the object names given here.
 */
#include "game/boot/SharedControlsView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"
#include "game/ui/controls/GameButton.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/controls/InfoPanel.h"
#include "game/ui/controls/MicrophoneHint.h"
#include "game/ui/controls/MuteButton.h"
#include "game/ui/controls/SettingButtons.h"
#include "game/ui/controls/StatusButton.h"
#include "game/scenes/photo/PolaroidButton.h"

namespace SharedControlsView {

namespace {
// Anchors are fractions of the parent with y pointing up, so offsets from a top corner go down
// with negative y, and from the right edge go left with negative x.
constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr float BUTTON = 120.0f;
constexpr float MARGIN = 24.0f;
/// From the right edge to the level and status buttons: the room's floor lamp stands in the
/// corner, and its shade stays clear to be tapped.
constexpr float FILLING_BUTTON_RIGHT = 154.0f;
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};

// Ties a click to a method of a component. The handler holds a Ref instead of the bare pointer, so
// a click after the target has gone does nothing.
template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// A layer that fills its parent, so the buttons inside it can still be anchored to the corners of
// the screen, and the whole set is switched on or off as one object.
engine::GameObject& Group(engine::GameObject& canvas, const char* name) {
    engine::RectTransform& group = UiBuild::Fill(canvas, name);
    return group.Host();
}

void BuildSettings(engine::GameObject& canvas) {
    engine::GameObject& settings = Group(canvas, "SettingButtons");
    engine::GameObject& home = Group(settings, "StartSceneButtons");
    engine::GameObject& activity = Group(settings, "ActivitySceneButtons");
    // Centre of the first button: half its size plus the margin from both edges, 24 + 60 = 84, so
    // {84, -84}. The others step from it by BUTTON + MARGIN = 144.
    const glm::vec2 first{MARGIN + BUTTON / 2, -MARGIN - BUTTON / 2};

    engine::Button& sound = UiBuild::RoundButton(home, "SoundButton", TOP_LEFT, BUTTON, first, "art/ui/sound_on.svg");
    MuteButton& mute = sound.Host().AddComponent<MuteButton>([&](MuteButton& m) {
        // Relies on RoundButton naming its picture child "Icon"; the same name is used by the
        // filling buttons and by MoreAppsIcon.
        m.image = sound.Host().FindChild("Icon")->GetComponent<engine::Image>();
        m.onSprite = "art/ui/sound_on.svg";
        m.offSprite = "art/ui/sound_off.svg";
    });
    OnClick(sound, mute, &MuteButton::Toggle);

    SettingButtons& buttons = settings.AddComponent<SettingButtons>([&](SettingButtons& s) {
        s.startSceneBtns = &home;
        s.activitySceneBtns = &activity;
    });
    // One step to the right of the sound button, at {228, -84}.
    engine::Button& info = UiBuild::RoundButton(home, "InfoButton", TOP_LEFT, BUTTON, first + glm::vec2(BUTTON + MARGIN, 0), "art/ui/info.svg");
    OnClick(info, buttons, &SettingButtons::OnInfoBtnClick);
    // Under the sound button: beside the info button it would hide the listening ear.
    engine::Button& moreApps =
        UiBuild::RoundButton(home, "MoreAppsButton", TOP_LEFT, BUTTON, first - glm::vec2(0, BUTTON + MARGIN), "art/ads/more_fun.svg");
    OnClick(moreApps, buttons, &SettingButtons::OnMoreAppsBtnClick);
    // Under the more-apps button, in the room only: the photo corner. Beside it would cover the
    // drawing on the wall.
    engine::Button& camera = UiBuild::RoundButton(settings, "PolaroidButton", TOP_LEFT, BUTTON,
                                                  first - glm::vec2(0, 2 * (BUTTON + MARGIN)), "art/photo/camera.svg");
    PolaroidButton& polaroid = settings.AddComponent<PolaroidButton>([&](PolaroidButton& p) { p.button = &camera.Host(); });
    OnClick(camera, polaroid, &PolaroidButton::OpenPolaroidScene);
    // In the same place as the sound button, which works because the two groups are meant to take
    // turns: the activity group starts switched off.
    engine::Button& back = UiBuild::RoundButton(activity, "HomeButton", TOP_LEFT, BUTTON, first, "art/ui/home.svg");
    OnClick(back, buttons, &SettingButtons::OnCloseButtonClick);
    activity.SetActive(false);
}

/// A round button at the top right whose icon fills from the bottom as a value grows: a faint
/// icon behind, the filled one in front.
struct FillingButton {
    engine::Button& button;
    engine::Image& faint;
    engine::Image& filled;
};

// Both callers get the same place and size, so the level and status buttons lie on top of each
// other and one of them has to be off. The size is 140 and the centre 94 below the top, which
// leaves the usual margin of 24 above it.
FillingButton MakeFillingButton(engine::GameObject& canvas, const char* name, const char* icon) {
    constexpr float size = BUTTON + 20;
    engine::Button& button = UiBuild::RoundButton(canvas, name, TOP_RIGHT, size, {-FILLING_BUTTON_RIGHT, -MARGIN - 70}, icon);
    engine::Image& faint = *button.Host().FindChild("Icon")->GetComponent<engine::Image>();
    faint.color = {1.0f, 1.0f, 1.0f, 0.35f};
    // The filled picture is 98 units wide and high (0.7 of 140), centred on the button.
    engine::RectTransform& fill = UiBuild::Element(button.Host(), "Fill", {0.5f, 0.5f}, {size * 0.7f, size * 0.7f});
    engine::Image& filled = UiBuild::Picture(fill.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, icon);
    filled.type = engine::Image::Type::Filled;
    filled.fillMethod = engine::Image::FillMethod::Vertical;
    // Empty until the component that owns the button sets the amount.
    filled.fillAmount = 0.0f;
    return {button, faint, filled};
}

void BuildLevelButton(engine::GameObject& canvas) {
    const FillingButton star = MakeFillingButton(canvas, "LevelButton", "art/ui/star.svg");
    engine::Button& level = star.button;
    engine::Image& filled = star.filled;
    // Made after the fill, so the number is drawn over the star.
    engine::RectTransform& number = UiBuild::Element(level.Host(), "Level", {0.5f, 0.45f}, {90, 60});
    engine::Text& text = UiBuild::Label(number.Host(), "0", 40.0f, INK);
    GameButton& game = level.Host().AddComponent<GameButton>([&](GameButton& g) {
        g.playerLevelText = &text;
        g.image = &filled;
        g.button = &level.Host();
    });
    OnClick(level, game, &GameButton::OpenStatusPanel);
}

void BuildStatusButton(engine::GameObject& canvas) {
    const FillingButton heartButton = MakeFillingButton(canvas, "StatusButton", "art/ui/heart.svg");
    engine::Button& status = heartButton.button;
    // StatusButton gets the faint heart as well as the filled one, while the level button hands
    // over only its filled star.
    engine::Image& heart = heartButton.faint;
    engine::Image& filled = heartButton.filled;
    StatusButton& button = status.Host().AddComponent<StatusButton>([&](StatusButton& s) {
        s.fillImage = &filled;
        s.heart = &heart;
        s.button = &status.Host();
    });
    OnClick(status, button, &StatusButton::OpenStatusPanel);
    // Starts off, because it shares its place with the level button.
    status.Host().SetActive(false);
}

void BuildInfoPanel(engine::GameObject& panelCanvas) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "InfoPanel");
    engine::Image& backdrop = UiBuild::Picture(root.Host(), {0.1f, 0.08f, 0.2f, 0.45f});
    engine::RectTransform& card = UiBuild::Element(root.Host(), "Card", {0.5f, 0.5f}, {720, 600});
    UiBuild::Picture(card.Host(), {1.0f, 0.97f, 0.9f, 1.0f}, 48.0f).outlineWidth = 6.0f;
    // Closed before the panel sees it, so it does not count as opened.
    card.Host().SetActive(false);
    // Only the picture is switched off: its object carries InfoPanel and stays active, while the
    // card is the part that opens and closes.
    backdrop.Enabled(false);
    InfoPanel& info = root.Host().AddComponent<InfoPanel>([&](InfoPanel& p) {
        p.Panel = &card.Host();
        p.image = &backdrop;
    });
    // One row of the card. The key serves both as the object's name and as the key of its
    // translated label, and the method runs when the row is tapped.
    struct Link {
        const char* key;
        const char* icon;
        void (InfoPanel::*open)();
    };
    const Link links[] = {{"Info_HowToPlay", "art/ui/video.svg", &InfoPanel::OnHowToPlay},
                          {"Info_FAQ", "art/ui/info.svg", &InfoPanel::OnFAQ},
                          {"Info_Privacy", "art/ui/ok.svg", &InfoPanel::OnPrivacy},
                          {"Info_LikeMe", "art/ui/heart.svg", &InfoPanel::OnLikeMe},
                          {"Info_Parents", "art/ui/settings.svg", &InfoPanel::OnParentsCorner}};
    // Short enough to stay clear of the coin counter above it; room at the bottom for the microphone line.
    float y = 232.0f;
    for (const Link& link : links) {
        // Left of the close button's column, with room for its touch margin.
        engine::RectTransform& row = UiBuild::Element(card.Host(), link.key, {0.5f, 0.5f}, {520, 88}, {-50, y});
        UiBuild::Picture(row.Host(), {0.55f, 0.82f, 0.98f, 1.0f}, 60.0f);
        engine::RectTransform& icon = UiBuild::Element(row.Host(), "Icon", {0.0f, 0.5f}, {78, 78}, {60, 0});
        UiBuild::Picture(icon.Host(), {1, 1, 1, 1}, 0.0f, link.icon);
        // The label ends before the close button's corner, so no phrase runs under it.
        engine::RectTransform& label = UiBuild::Element(row.Host(), "Label", {0.5f, 0.5f}, {340, 80}, {50, 0});
        label.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
            t.key = link.key;
            t.fontSize = 42.0f;
            t.shrinkToFit = true;
            t.color = INK;
            t.bold = true;
        });
        OnClick(row.Host().AddComponent<engine::Button>(), info, link.open);
        y -= 98.0f;
    }
    engine::RectTransform& hint = UiBuild::Element(card.Host(), "NoMicrophone", {0.5f, 0.0f}, {640, 44}, {0, 26});
    engine::LocalizedText& hintText = hint.Host().AddComponent<engine::LocalizedText>([](engine::LocalizedText& t) {
        t.key = "Info_NoMicrophone";
        t.fontSize = 28.0f;
        t.color = INK;
        t.shrinkToFit = true;
    });
    card.Host().AddComponent<MicrophoneHint>([&](MicrophoneHint& m) { m.text = &hintText; });
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 110, {-20, -20}, "art/ui/close.svg");
    OnClick(close, info, &InfoPanel::ClosePanel);
}
}  // namespace

// Expects the interface canvas to have a RectTransform, which HelperManager is given. Each call
// adds a full set of controls, so it belongs once to a pair of canvases.
void Build(engine::GameObject& uiCanvas, engine::GameObject& panelCanvas) {
    BuildSettings(uiCanvas);
    BuildLevelButton(uiCanvas);
    BuildStatusButton(uiCanvas);
    uiCanvas.AddComponent<HelperManager>([&](HelperManager& h) { h.panel = uiCanvas.GetComponent<engine::RectTransform>(); });
    BuildInfoPanel(panelCanvas);
}

// The names must match those given in BuildSettings. If one step is not found, the rest are
// skipped and the result is nullptr, so renaming an object there breaks this without an error.
engine::Image* MoreAppsIcon(engine::GameObject& uiCanvas) {
    engine::GameObject* at = &uiCanvas;
    for (const char* name : {"SettingButtons", "StartSceneButtons", "MoreAppsButton", "Icon"})
        if (at) at = at->FindChild(name);
    return at ? at->GetComponent<engine::Image>() : nullptr;
}

}  // namespace SharedControlsView

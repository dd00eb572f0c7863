#include "game/ui/dialogs/DialogBoxTemplate.h"

#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/dialogs/DialogBox.h"

// Sections: colours and helpers; the layout keeper; Build.

namespace {

constexpr glm::vec4 INK{0.29f, 0.18f, 0.15f, 1.0f};        // the art's outline brown
constexpr glm::vec4 DIM{0.10f, 0.12f, 0.28f, 1.0f};        // night blue, soft when translucent
constexpr glm::vec4 ORANGE{1.0f, 0.65f, 0.24f, 1.0f};
constexpr glm::vec4 SUN{1.0f, 0.72f, 0.19f, 1.0f};
constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.91f, 1.0f};
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float BUTTON_GAP = 40.0f;
constexpr float LONE_BUTTON_WIDTH = 480.0f;
constexpr float OPEN_FADE = 0.25f;
constexpr float CLOSE_FADE = 0.15f;

engine::GameObject& Child(engine::GameObject& parent, const char* name) { return parent.OwnerScene().CreateObject(name, &parent); }

// Returns the rectangle already there or adds one, so asking again for the same object is fine;
// Build does so for the headline when it fills in DialogLayout.
engine::RectTransform& Rect(engine::GameObject& obj) {
    if (auto* rect = obj.GetComponent<engine::RectTransform>()) return *rect;
    return obj.AddComponent<engine::RectTransform>();
}

/// A picture that fits the words it stands beside: children read pictures before words.
std::string_view IconFor(std::string_view phrase, bool second) {
    struct Match {
        std::string_view word, icon;
    };
    // The first that matches: "LetsPlay" before "Play".
    static constexpr std::array<Match, 12> MATCHES{{{"Video", "art/ui/video.svg"},
                                                    {"Claim", "art/ui/coin.svg"},
                                                    {"Coin", "art/ui/coin.svg"},
                                                    {"Buy", "art/ui/coin.svg"},
                                                    {"Collect", "art/ui/coin.svg"},
                                                    {"Feed", "art/ui/heart.svg"},
                                                    {"LetsPlay", "art/ui/play.svg"},
                                                    {"Play", "art/ui/star.svg"},
                                                    {"Rate", "art/ui/star.svg"},
                                                    {"SelectBrush", "art/ui/toothbrush.svg"},
                                                    {"SelectPaste", "art/ui/toothpaste.svg"},
                                                    {"ComeBack", "art/ui/bye.svg"}}};
    for (const Match& m : MATCHES)
        if (phrase.find(m.word) != std::string_view::npos) return m.icon;
    return second ? "art/ui/back.svg" : "art/ui/ok.svg";
}

engine::Button& MakeButton(engine::GameObject& parent, const char* name, bool second) {
    engine::GameObject& obj = Child(parent, name);
    Rect(obj).Place({0.5f, 0.0f}, {DialogBoxTemplate::BUTTON_WIDTH, DialogBoxTemplate::BUTTON_HEIGHT}, {0.0f, 44.0f});
    obj.AddComponent<engine::Image>([&](engine::Image& image) {
        if (second) {
            // A plain orange pill with the same ink outline as the green art button.
            image.color = ORANGE;
            image.cornerRadius = DialogBoxTemplate::BUTTON_HEIGHT * 0.5f;
            image.outlineWidth = 4.0f;
            image.outlineColor = INK;
        } else {
            image.sprite = "art/ui/button.svg";
        }
    });
    engine::Button& button = obj.AddComponent<engine::Button>();

    engine::GameObject& icon = Child(obj, "Icon");
    Rect(icon).Place({0.0f, 0.5f}, {92.0f, 92.0f}, {20.0f, 2.0f});
    icon.AddComponent<engine::Image>([&](engine::Image& image) {
        image.sprite = second ? "art/ui/back.svg" : "art/ui/ok.svg";
        image.preserveAspect = true;
        image.raycastTarget = false;
    });

    engine::GameObject& label = Child(obj, "Text");
    // Clear of the icon on the left and of the pill's round end on the right.
    Rect(label).StretchWithMargins(112.0f, 10.0f, 40.0f, 12.0f);
    label.AddComponent<engine::LocalizedText>([](engine::LocalizedText& text) {
        text.fontSize = 42.0f;
        text.bold = true;
        // Ink on the bright pills reads at well over 4.5:1; white on them did not.
        text.color = INK;
        text.shadow = true;
        text.shadowOffset = {0.0f, -2.0f};
        text.shadowColor = glm::vec4(WHITE.r, WHITE.g, WHITE.b, 0.45f);
        // One line, shrunk to fit: a pill's words broken in two read as two buttons.
        text.shrinkToFit = true;
        text.wrap = false;
        text.raycastTarget = false;
    });
    return button;
}

/// Keeps the card tidy for whatever the dialog was set up with: one button centred or two side
/// by side, the headline below the picture when there is one, a picture on each button that
/// matches its words, and the backdrop fading with the card.
class DialogLayout : public engine::Component {
public:
    engine::Ref<DialogBox> box;
    engine::Ref<engine::RectTransform> headline;
    engine::Ref<engine::Image> backdrop;

protected:
    void OnLateUpdate() override {
        if (!box) return;
        const bool two = box->Button2 && box->Button2->Host().ActiveSelf();
        // Alone, the button takes the room of two, so its words need not shrink much.
        PlaceButton(box->Button1.Get(), two ? -(DialogBoxTemplate::BUTTON_WIDTH + BUTTON_GAP) * 0.5f : 0.0f,
                    two ? DialogBoxTemplate::BUTTON_WIDTH : LONE_BUTTON_WIDTH, false);
        PlaceButton(box->Button2.Get(), (DialogBoxTemplate::BUTTON_WIDTH + BUTTON_GAP) * 0.5f, DialogBoxTemplate::BUTTON_WIDTH, true);

        const bool picture = box->icon && box->icon->Host().ActiveSelf();
        if (headline) {
            // Between the buttons' top and the card's top, or the picture's bottom.
            const float bottom = 44.0f + DialogBoxTemplate::BUTTON_HEIGHT + 18.0f;
            const float top = picture ? 190.0f : 48.0f;
            headline->StretchWithMargins(56.0f, bottom, 56.0f, top);
        }

        // A dialog held unseen fades in once it shows.
        const bool shown = box->IsOpen() && !box->Ended();
        if (backdrop && shown != shown_) {
            shown_ = shown;
            engine::Tween::KillTweensOf(*backdrop);
            engine::Tween::Fade(*backdrop, shown ? DialogBoxTemplate::BACKDROP_ALPHA : 0.0f, shown ? OPEN_FADE : CLOSE_FADE);
        }
    }

private:
    static void PlaceButton(engine::Button* button, float x, float width, bool second) {
        if (!button) return;
        if (auto* rect = button->Host().GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition.x = x;
            rect->sizeDelta.x = width;
        }
        auto* text = button->Host().GetComponentInChildren<engine::LocalizedText>(true);
        engine::GameObject* icon = button->Host().FindChild("Icon");
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        if (text && image) image->sprite = std::string(IconFor(text->key, second));
    }

    // Starts false to agree with the transparent backdrop, so the first opening counts as a change
    // and starts the fade.
    bool shown_ = false;
};

}  // namespace

DialogBox& DialogBoxTemplate::Build(engine::GameObject& parent) {
    engine::GameObject& root = Child(parent, "DialogBox");
    Rect(root).Stretch();

    // The backdrop catches every touch, so nothing behind the dialog can be pressed.
    engine::GameObject& dim = Child(root, "Backdrop");
    Rect(dim).Stretch();
    // Transparent at first; DialogLayout fades it to BACKDROP_ALPHA once the dialog is open.
    engine::Image& backdrop = dim.AddComponent<engine::Image>([](engine::Image& image) { image.color = glm::vec4(DIM.r, DIM.g, DIM.b, 0.0f); });

    engine::GameObject& card = Child(root, "Card");
    Rect(card).Place({0.5f, 0.5f}, {CARD_WIDTH, CARD_HEIGHT}, {0.0f, -10.0f});
    // Drawn as rounded rectangles rather than the panel art: sharp at every size and cheap.
    engine::GameObject& shadow = Child(card, "Shadow");
    // The negative margins push the shadow 4 units past the card's right edge and 10 past its
    // bottom, so it shows there behind the frame.
    Rect(shadow).StretchWithMargins(4.0f, -10.0f, -4.0f, 6.0f);
    shadow.AddComponent<engine::Image>([](engine::Image& image) {
        image.color = glm::vec4(INK.r, INK.g, INK.b, 0.22f);
        image.cornerRadius = 48.0f;
        image.raycastTarget = false;
    });
    engine::GameObject& frame = Child(card, "Frame");
    Rect(frame).Stretch();
    frame.AddComponent<engine::Image>([](engine::Image& image) {
        image.color = SUN;
        image.cornerRadius = 48.0f;
        image.outlineWidth = 5.0f;
        image.outlineColor = INK;
    });
    engine::GameObject& inner = Child(card, "Inner");
    // The 18 unit inset leaves a band of the frame's colour visible all round.
    Rect(inner).StretchWithMargins(18.0f, 18.0f, 18.0f, 18.0f);
    inner.AddComponent<engine::Image>([](engine::Image& image) {
        image.color = CREAM;
        image.cornerRadius = 34.0f;
        image.raycastTarget = false;
    });
    // Sits on the card, not the root, so the backdrop is outside the animated object and
    // DialogLayout fades it instead.
    engine::Animator& animator = card.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });

    engine::GameObject& icon = Child(card, "Icon");
    Rect(icon).Place({0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -34.0f});
    engine::Image& iconImage = icon.AddComponent<engine::Image>([](engine::Image& image) {
        image.preserveAspect = true;
        image.raycastTarget = false;
    });
    // Stays hidden until SetUp receives a picture; DialogLayout reads this state to choose the
    // headline's top margin.
    icon.SetActive(false);

    engine::GameObject& headline = Child(card, "Headline");
    Rect(headline).StretchWithMargins(56.0f, 192.0f, 56.0f, 48.0f);
    engine::LocalizedText& headlineText = headline.AddComponent<engine::LocalizedText>([](engine::LocalizedText& text) {
        text.fontSize = 50.0f;
        text.bold = true;
        text.color = INK;
        text.shrinkToFit = true;
        text.raycastTarget = false;
    });

    engine::Button& button1 = MakeButton(card, "Button1", false);
    engine::Button& button2 = MakeButton(card, "Button2", true);
    // An inactive second button is what makes DialogLayout centre the first one.
    button2.Host().SetActive(false);

    engine::GameObject& close = Child(card, "CloseBtn");
    // Shifted 26 units out past the card's top right corner, so 84 of its 110 units still overlap
    // the card each way.
    Rect(close).Place({1.0f, 1.0f}, {CLOSE_SIZE, CLOSE_SIZE}, {26.0f, 26.0f});
    close.AddComponent<engine::Image>([](engine::Image& image) { image.sprite = "art/ui/close.svg"; });
    engine::Button& closeButton = close.AddComponent<engine::Button>();

    // Added after the rest of the tree, because its references point at the components made above.
    DialogBox& box = root.AddComponent<DialogBox>([&](DialogBox& d) {
        d.Button1 = &button1;
        d.Button2 = &button2;
        d.CloseBtn = &closeButton;
        d.headlineText = &headlineText;
        d.icon = &iconImage;
        d.animator = &animator;
    });
    root.AddComponent<DialogLayout>([&](DialogLayout& layout) {
        layout.box = &box;
        layout.headline = &Rect(headline);
        layout.backdrop = &backdrop;
    });
    return box;
}

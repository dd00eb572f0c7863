/*
 * Assembles in one pass the objects that outlast scene changes and wires them to each other by
 * address. Build runs from the parental gate through the services and sounds to the two shared
 * canvases and their panels, and ends with the loading canvas. Its order matters: the gate and the
 * promotions manager exist before the views that take them, and the shared controls exist before
 * their information panel and more-apps picture are looked up. Component fields are filled in the
 * callback given to AddComponent, so whatever a callback points to has to be made first.
 */
#include "game/boot/SharedLayer.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/ads/InterestialManager.h"
#include "game/ads/InterestialService.h"
#include "game/ads/promotions/InternalAdManager.h"
#include "game/ads/promotions/PromotionsView.h"
#include "game/ads/screens/AdScreensView.h"
#include "game/boot/CanvasDontDestroy.h"
#include "game/boot/CatalogueUnlocks.h"
#include "game/boot/SharedControlsView.h"
#include "game/character/BGMAudioPlayer.h"
#include "game/character/MenuAudioPlayer.h"
#include "game/character/SceneAudioPlayer.h"
#include "game/economy/FirstSessionInit.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/economy/bonuses/BonusRewards.h"
#include "game/economy/bonuses/ClaimBonusView.h"
#include "game/economy/bonuses/RateUsManager.h"
#include "game/economy/rewards/RewardsView.h"
#include "game/minigames/common/MiniGamesWallView.h"
#include "game/economy/showcase/ShowcaseView.h"
#include "game/economy/unlocks/UnlockItemsPanelView.h"
#include "game/notifications/LocalNotificationHandler.h"
#include "game/notifications/PermissionHandler.h"
#include "game/notifications/MyFCM.h"
#include "game/progress/ActivitiesPanelView.h"
#include "game/progress/ActivityTree.h"
#include "game/progress/DatabaseManager.h"
#include "game/progress/LevelLadderView.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/PlayerInfoData.h"
#include "engine/ui/Button.h"
#include "game/scenes/birthday/BirthdayButton.h"
#include "game/ui/LoadingPanelView.h"
#include "game/ui/UiBuild.h"
#include "game/ui/controls/InfoPanel.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/parents/ParentsCornerView.h"

namespace SharedLayer {

namespace {
void Keep(engine::GameObject& object) { object.GetRuntime().GetScenes().DontDestroyOnLoad(object); }

/// The cake at the top of the home screen, over his head and left of the coins, from level 10.
void BuildBirthdayButton(engine::GameObject& uiCanvas) {
    engine::Button& cake = UiBuild::RoundButton(uiCanvas, "BirthdayButton", {0.5f, 1.0f}, 110, {-50, -76}, "art/ui/birthday.svg");
    // The component sits on the canvas, not on the cake, and points to the button's object, so the
    // button can be switched without touching the component that controls it.
    BirthdayButton& opener = uiCanvas.AddComponent<BirthdayButton>([&](BirthdayButton& b) { b.button = &cake.Host(); });
    opener.Hide();
    // The click handler keeps a Ref instead of a plain reference and looks it up on each click;
    // once the component is gone, Get() gives null and the click does nothing.
    const engine::Ref<BirthdayButton> ref(&opener);
    cake.onClick.Subscribe(&opener, [ref] {
        if (BirthdayButton* b = ref.Get()) b->OpenBirthdayScene();
    });
}

// The particle burst is made before LevelProgress, whose callback needs its address. It is a child
// of the level object, so keeping the level object is enough for both.
void BuildLevel(engine::Scene& scene) {
    engine::GameObject& level = scene.CreateObject(LevelProgress::KEY);
    engine::GameObject& burst = scene.CreateObject("LevelUpParticles", &level);
    auto& particles = burst.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.descPath = "particles/celebration.json"; });
    level.AddComponent<LevelProgress>([&](LevelProgress& l) { l.particleSystem = &particles; });
    Keep(level);
}
}  // namespace

// Each call creates a complete new set of objects, with no check for an earlier one, so it must
// run once. The gate's address is handed out to services and panels alike, so the gate has to live
// as long as they do.
void Build(engine::Scene& scene) {
    ParentalGate& gate = ParentalGateView::Build(scene);
    engine::GameObject& services = scene.CreateObject("GameServices");
    services.AddComponent<DatabaseManager>();
    // Read now, so the scene manager counts the first scene into it.
    PlayerInfoData::Instance();
    // The coin picture is the one BonusCheer names, so both use the same art.
    services.AddComponent<FirstSessionInit>([](FirstSessionInit& f) { f.coinsImage = BonusCheer::COINS_PICTURE; });
    BonusRewards::Install(scene.GetRuntime());
    services.AddComponent<RateUsManager>([&](RateUsManager& rate) { rate.gate = &gate; });
    services.AddComponent<PanelManager>();
    services.AddComponent<MyFCM>([&](MyFCM& push) { push.gate = &gate; });
    services.AddComponent<LocalNotificationHandler>();
    services.AddComponent<PermissionHandler>();
    // One call covers every component on this object, so a service added above needs no Keep of
    // its own.
    Keep(services);

    engine::GameObject& sounds = scene.CreateObject("Sounds");
    // These two clips are what PlayBGM(volume) and PlayYoga(volume) hand to the music emitter;
    // without them those calls would silence the music.
    sounds.AddComponent<BGMAudioPlayer>([](BGMAudioPlayer& music) {
        music.BGM = engine::AudioClip::Load("sounds/music/bgm.flac");
        music.Yoga = engine::AudioClip::Load("sounds/music/yoga.flac");
    });
    sounds.AddComponent<MenuAudioPlayer>([](MenuAudioPlayer& menu) {
        menu.btnClick = engine::AudioClip::Load("sounds/ui/click.wav");
        menu.coinReward = engine::AudioClip::Load("sounds/ui/coin.wav");
        menu.levelUp = engine::AudioClip::Load("sounds/ui/level_up.wav");
    });
    sounds.AddComponent<SceneAudioPlayer>();
    Keep(sounds);

    // The last argument orders the canvases: 10 for the controls, 20 for the panels and 100 for
    // the loading canvas below. An open panel therefore covers the coin counter, and the loading
    // panel covers both.
    engine::GameObject& uiCanvas = UiBuild::Canvas(scene, "UICanvas", 10);
    engine::GameObject& panelCanvas = UiBuild::Canvas(scene, "PanelCanvas", 20);
    // Both canvases get one common parent, which carries the CanvasDontDestroy that scenes such as
    // the splash use to hide the controls.
    engine::GameObject& layers = scene.CreateObject("SharedCanvases");
    uiCanvas.transform.SetParent(&layers.transform);
    panelCanvas.transform.SetParent(&layers.transform);
    layers.AddComponent<CanvasDontDestroy>([&](CanvasDontDestroy& c) {
        c.UICanvas = &uiCanvas;
        c.PanelCanvas = &panelCanvas;
    });
    SharedControlsView::Build(uiCanvas, panelCanvas);
    BuildBirthdayButton(uiCanvas);
    // Under every panel: the item bar and showcase belong to the play of an activity scene.
    ShowcaseView::BuildSlotBar(uiCanvas);
    ShowcaseView::BuildShowcase(uiCanvas);
    CatalogueUnlocks::Install(scene.GetRuntime());
    LevelLadderView::Build(panelCanvas);
    UnlockItemsPanelView::Build(panelCanvas);
    BuildLevel(scene);
    // SharedControlsView::Build returns nothing, so the information panel is found by searching
    // the canvas it was built on. If none is found, no gate is set.
    if (auto* info = panelCanvas.GetComponentInChildren<InfoPanel>(true)) info->gate = &gate;
    ParentsCornerView::Build(panelCanvas, gate);
    ActivitiesPanelView::Build(panelCanvas, ActivityTree::Load(scene.GetRuntime().GetAssets()));
    InternalAdManager& promotions = PromotionsView::BuildHousePromotion(scene, &gate);
    AdScreensView::Build(scene, &promotions);
    // The ad networks start loading once their screens exist: a simulated network without
    // them has nothing to show and answers "no fill".
    zep::ads::InterestialService::Init();
    // Built in the persistent scene rather than in the scene passed to this function.
    InterestialManager::Build(scene.GetRuntime().GetScenes().PersistentScene());
    // MoreAppsIcon gives nullptr until SharedControlsView::Build has run, so this line has to stay
    // after it.
    PromotionsView::BuildMoreApps(panelCanvas, promotions, &gate, SharedControlsView::MoreAppsIcon(uiCanvas));
    // The counter goes on the UI canvas and so disappears with the shared controls when a scene
    // hides them; the coins panel and the dispenser are on the panel canvas.
    RewardsView::BuildCoinCounter(uiCanvas);
    RewardsView::BuildCoinsPanel(panelCanvas, gate);
    RewardsView::BuildDispenser(panelCanvas);
    MiniGamesWallView::Build(uiCanvas, panelCanvas);
    engine::GameObject& dialogs = UiBuild::Fill(panelCanvas, "Dialogs").Host();
    dialogs.AddComponent<DialogBoxCreator>();
    ClaimBonusView::Build(dialogs);

    // The loading panel covers everything, the dialogs included.
    engine::GameObject& loadingCanvas = UiBuild::Canvas(scene, "LoadingCanvas", 100);
    engine::GameObject& loading = UiBuild::Fill(loadingCanvas, "LoadingPanel").Host();
    const LoadingPanelView::Parts view = LoadingPanelView::Build(loading);
    // The scene manager sits on the canvas, not on the panel it drives, and is kept together with
    // it, so the animator and slider it points to survive the scene change they accompany.
    loadingCanvas.AddComponent<MySceneManager>([&](MySceneManager& m) {
        m.anim = view.animator;
        m.slider = view.slider;
    });
    // This canvas is not under SharedCanvases, so it has to be kept separately.
    Keep(loadingCanvas);
}

}  // namespace SharedLayer

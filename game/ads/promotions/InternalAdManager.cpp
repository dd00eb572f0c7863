/*
 * Loads a list of promotions, shows one picked at random and follows its link on a tap. OnCreate
 * hides the panel and fills promoData through LoadData and Accept. Show stores its pick in
 * currentElement, which OnClick uses to find the link again. OnClose hides the panel, raises
 * onPanelClosed and then runs the callback waiting in pendingClosed_.
 */
#include "game/ads/promotions/InternalAdManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/promotions/MarketURLHelper.h"
#include "game/ads/promotions/PromoLink.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/PanelManager.h"

void InternalAdManager::OnCreate() {
    if (engine::GameObject* panel = panelObject.Get()) panel->SetActive(false);
    LoadData();
}

void InternalAdManager::LoadData() {
    engine::Log::Info("promotions", "loading internal ad from " + jsonPath);
    // Emptied first because Accept appends; without this a second load would list the promotions
    // twice.
    promoData.clear();
    const std::optional<std::string> text = GetRuntime().GetAssets().ReadText(jsonPath);
    promoJsonDatas = text ? PromoJsonDatas::Parse(*text) : PromoJsonDatas{};
    // An unreadable file counts as one problem. Parse errors and the entries refused by Accept are
    // gathered into the same warning.
    std::vector<std::string> problems = text ? promoJsonDatas.problems : std::vector<std::string>{"the file cannot be read"};
    const std::vector<std::string> refused = Accept(promoJsonDatas);
    problems.insert(problems.end(), refused.begin(), refused.end());
    if (!problems.empty()) {
        std::string line = jsonPath + ": " + std::to_string(problems.size()) + " part(s) left out:";
        for (const std::string& problem : problems) line += " " + problem + ";";
        engine::Log::Warning("promotions", line);
    }
    engine::Log::Info("promotions", "loading internal ad: " + std::to_string(promoData.size()) + " promotion(s) to show");
}

std::vector<std::string> InternalAdManager::Accept(const PromoJsonDatas& file) {
    std::vector<std::string> refused;
    const engine::Assets& assets = GetRuntime().GetAssets();
    const engine::SceneManager& scenes = GetRuntime().GetScenes();
    for (const PromoJsonData& entry : file.promoJsonDatas) {
        const std::optional<PromoLink> link = PromoLink::Parse(entry.marketUrlPath);
        std::string why;
        // The chain stops at the first fault, so an entry is refused with one reason, and `link`
        // is read only once it is known to hold a value.
        if (!link) why = "is neither a scene nor a store id";
        else if (link->kind == PromoLink::Kind::Scene && !scenes.Has(link->target)) why = "names a scene the game does not have";
        else if (!engine::Assets::IsConfined(entry.panelSpritePath) || !assets.Exists(entry.panelSpritePath)) why = "has no picture";
        if (why.empty()) promoData.push_back({entry.marketUrlPath, entry.panelSpritePath, entry.titleKey});
        else refused.push_back("'" + entry.marketUrlPath + "' " + why);
    }
    return refused;
}

bool InternalAdManager::IsOpen() const {
    const engine::GameObject* panel = panelObject.Get();
    return panel && panel->ActiveSelf();
}

void InternalAdManager::Show(std::function<void()> onClosed) {
    // Stored before showing, because an empty list closes at once and OnClose must already find
    // the callback here.
    pendingClosed_ = std::move(onClosed);
    Show();
}

void InternalAdManager::Show() {
    if (promoData.empty()) {
        engine::Log::Warning("promotions", "nothing to promote; the promotion closes at once");
        OnClose();
        return;
    }
    // The pick indexes promoData directly: with three promotions it has to be 0, 1 or 2. The empty
    // list was turned away above.
    currentElement = GetRuntime().GetRandom().Range(0, static_cast<int>(promoData.size()));
    const PromoData& shown = promoData[static_cast<std::size_t>(currentElement)];
    if (engine::Image* image = panelImage.Get()) image->sprite = shown.panelSprite;
    if (engine::LocalizedText* line = caption.Get()) {
        // Switched both ways on each showing, so a promotion without a title does not keep the
        // line of the one before.
        line->Host().SetActive(!shown.titleKey.empty());
        if (!shown.titleKey.empty()) line->SetParams(shown.titleKey);
    }
    Host().SetActive(true);
    if (engine::GameObject* panel = panelObject.Get()) panel->SetActive(true);
    if (PanelManager* panels = PanelManager::Instance()) panels->Add(this);
    GetRuntime().GetTrace().Write("house_promotion", {{"result", "shown"}, {"link", shown.marketUrl}});
}

void InternalAdManager::OnClick() {
    // currentElement is -1 until the first Show, and a reload may shorten the list after a pick,
    // so the index is checked again here.
    if (!IsOpen() || currentElement < 0 || currentElement >= static_cast<int>(promoData.size())) return;
    PlayButtonSound();
    const std::string link = promoData[static_cast<std::size_t>(currentElement)].marketUrl;
    const std::optional<PromoLink> parsed = PromoLink::Parse(link);
    const bool store = parsed && parsed->kind == PromoLink::Kind::Store;
    MarketURLHelper::OpenMarketUrl(link, PromotionType::Promo, gate.Get());
    // A store page waits for the grown-up over the promotion. The game's own place was asked
    // for before closing, so it wins over whatever waited for the promotion to end.
    if (!store) OnClose();
}

void InternalAdManager::OnClose() {
    if (engine::GameObject* panel = panelObject.Get()) panel->SetActive(false);
    if (PanelManager* panels = PanelManager::Instance()) panels->Remove(this);
    GetRuntime().GetTrace().Write("house_promotion", {{"result", "closed"}});
    onPanelClosed.Raise();
    // The callback is taken out before it runs. It may call Show with a new callback without that
    // one being wiped, and a second OnClose finds nothing to run.
    if (std::function<void()> closed = std::exchange(pendingClosed_, nullptr)) closed();
}

// The house promotions' file (assets/InternalAd/PromoData.json): read when the promotion is
// made, then one promotion shown, tapped and closed (a recording opener: nothing opens).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/RecordingAddressOpener.h"
#include "fuzz/FuzzSupport.h"
#include "game/ads/promotions/InternalAdManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const std::filesystem::path assets = fuzz::ScratchDir() / "promotions-assets";
    static fuzz::FuzzRuntime rt(assets);
    static const bool once = [] {
        fuzz::WriteFile(assets / "InternalAd/dance.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        rt.runtime.GetScenes().Register("Dance", {[](engine::Scene&) {}, {}});
        return true;
    }();
    (void)once;
    fuzz::WriteFile(assets / InternalAdManager::DEFAULT_JSON_PATH, fuzz::Text(data, size));
    engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>());
    engine::GameObject& object = rt.runtime.GetScenes().ActiveScene().CreateObject("Promotions");
    engine::GameObject& panel = object.CreateChild("Panel");
    InternalAdManager& manager = object.AddComponent<InternalAdManager>([&](InternalAdManager& m) { m.panelObject = &panel; });
    // Whatever the file holds, the one who waits hears of the end exactly once.
    int closed = 0;
    manager.Show([&closed] { ++closed; });
    manager.OnClick();
    if (manager.IsOpen()) manager.OnClose();
    if (closed != 1) std::abort();
    rt.runtime.Destroy(object);
    rt.Step();
    return 0;
}

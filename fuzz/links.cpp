// The links file (assets/config/links.json) read by the information panel and by the rating
// request, and each of the panel's addresses offered to the address opener (a recording one:
// nothing opens).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/RecordingAddressOpener.h"
#include "fuzz/FuzzSupport.h"
#include "game/economy/bonuses/RateUsManager.h"
#include "game/ui/controls/InfoPanel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const std::filesystem::path assets = fuzz::ScratchDir() / "links-assets";
    static fuzz::FuzzRuntime rt(assets);
    fuzz::WriteFile(assets / InfoPanel::LINKS_FILE, fuzz::Text(data, size));
    engine::GameObject& object = rt.runtime.GetScenes().ActiveScene().CreateObject("Info");
    // A fresh recording opener each time, so the addresses it keeps do not pile up.
    engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>());
    InfoPanel& panel = object.AddComponent<InfoPanel>();
    object.AddComponent<RateUsManager>();
    panel.OnHowToPlay();
    panel.OnFAQ();
    panel.OnPrivacy();
    rt.runtime.Destroy(object);
    rt.Step();
    return 0;
}

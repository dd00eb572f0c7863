// The remote configuration file (remote-config.json in the data folder), and what the ads read
// from it: the network lists, the switches and unit keys, and each simulated unit's behaviour.
#include "engine/services/RemoteConfig.h"
#include "fuzz/FuzzSupport.h"
#include "game/ads/AdNetworkFactoryService.h"
#include "game/ads/RemoteService.h"
#include "game/ads/networks/SimulatedAd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static fuzz::FuzzRuntime rt(BIMBLY_SOURCE_ASSETS);
    static const std::filesystem::path file = fuzz::ScratchDir() / engine::RemoteConfig::FILE_NAME;
    fuzz::WriteFile(file, fuzz::Text(data, size));
    engine::RemoteConfig& config = engine::RemoteConfig::For(rt.runtime);
    config.Load(file);
    for (const std::string& list : {zep::remote::RemoteService::INTERESTIAL_NETWORKS_KEY(), zep::remote::RemoteService::REWARD_NETWORKS_KEY()})
        for (const std::string& name : zep::ads::AdNetworkFactoryService::Split(list))
            (void)zep::ads::AdNetworkFactoryService::networkMapping().count(name);
    for (const char* key : {"AdEx_enable", "read_AdEx_enable", "SHOULD_SHOW_CHILD_AD"}) (void)config.GetBool(key, true);
    for (const char* key : {"adex_int_key", "read_adex_int_key", "ADMOB_ID_KEY"}) (void)config.GetString(key, "unit");
    const nlohmann::json* units = config.GetValue(zep::ads::networks::UnitBehaviour::KEY);
    if (units && units->is_object())
        for (const auto& [unit, entry] : units->items()) (void)zep::ads::networks::UnitBehaviour::Read(units, unit);
    return 0;
}

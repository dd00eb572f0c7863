#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace zep::appstate {

/// Relays the application's pause and quit notifications to callbacks.
class AppStateHost : public engine::Component {
public:
    static constexpr const char* GENERIC = "GENERIC";

    /// The run's relay (genericInsance), made on first use: its provider of AppStateHost.
    static AppStateHost* GenericInstance();
    /// Adds both callbacks to the ones already held.
    void SetCallbacks(std::function<void(bool)> onAppPause, std::function<void()> onAppQuit);

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::vector<std::function<void(bool)>> onAppPause;
    std::vector<std::function<void()>> onAppQuit;
};

}  // namespace zep::appstate

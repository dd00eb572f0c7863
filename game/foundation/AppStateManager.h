#pragma once
#include "engine/core/Event.h"

/// The pause/quit relay: listeners run first, in the order they subscribed, then the
/// key-value store is flushed, so what they wrote reaches the disk in the same step.
/// Its events belong to the current run.
class AppStateManager {
public:
    /// True when the application goes to the background, false when it comes back.
    static engine::Event<bool>& OnAppPause();
    static engine::Event<>& OnAppQuit();

    /// Raises OnAppPause; flushes the store only when going to the background.
    static void InitAppPause(bool val);
    /// Raises OnAppQuit, then flushes the store.
    static void InitAppQuit();
};

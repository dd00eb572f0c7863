#pragma once
#include <csignal>

namespace engine {

/// While one is alive, SIGTERM, SIGINT and SIGHUP only raise a flag that the platforms turn
/// into a quit event, so the game leaves by its normal quit path and saves. A second signal
/// ends the program at once (for a quit that hangs).
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// A quit signal arrived since the catcher was made.
    static bool Received();

private:
    static constexpr int SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous_[3]{};
};

}  // namespace engine

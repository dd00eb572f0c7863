#pragma once
#include "engine/core/Event.h"

/// Asks the reachability at the moment it is asked, and tells its listeners when the answer
/// differs from the one before.
class KelmInternet {
public:
    /// True when the internet can be reached now; raises StatusChange when that changed.
    static bool Status();
    /// The last answer; false before the first question.
    static bool OldStatus();
    /// Listeners take true when reachable. Belongs to the current run.
    static engine::Event<bool>& StatusChange();
};

/*
 * Keeps one shared set of hooks, created on the first call and returned to every caller.
 */
#include "game/ui/controls/ControlLinks.h"

ControlLinks& ControlLinks::Hooks() {
    static ControlLinks links;
    return links;
}

/*
 * Writes the version string into the label once, at start; an unset label is skipped.
 */
#include "game/ui/controls/VersionCheck.h"

#include <string>

void VersionCheck::OnStart() {
    if (engine::Text* label = text.Get()) label->SetText(std::string("v:") + BIMBLY_VERSION);
}

/*
 * Keeps a list of the frames below this object and shows one at a time. OnStart gathers them and
 * shows the first; Next and Previous work out a wrapped index for Apply, which swaps the frames
 * and hands the new one to the capture image.
 */
#include "game/scenes/photo/PolaroidBrowser.h"

#include "engine/core/GameObject.h"
#include "game/scenes/photo/CaptureImage.h"
#include "game/scenes/photo/Polaroid.h"
#include "game/ui/panels/ButtonSound.h"

void PolaroidBrowser::OnStart() {
    polaroids.clear();
    for (Polaroid* polaroid : Host().GetComponentsInChildren<Polaroid>(true)) polaroids.emplace_back(polaroid);
    if (polaroids.empty()) return;
    // The photo starts in the first frame; only that one shows.
    for (const engine::Ref<Polaroid>& polaroid : polaroids) polaroid->Deactivate();
    selected = 0;
    polaroids.front()->Activate();
}

void PolaroidBrowser::Next() {
    PlayButtonSound();
    if (polaroids.empty()) return;
    // With three frames, index 2 goes to (2 + 1) % 3 = 0. The empty check above also keeps the
    // modulo from dividing by zero.
    Apply((selected + 1) % static_cast<int>(polaroids.size()));
}

void PolaroidBrowser::Previous() {
    PlayButtonSound();
    if (polaroids.empty()) return;
    Apply(selected <= 0 ? static_cast<int>(polaroids.size()) - 1 : selected - 1);
}

void PolaroidBrowser::Apply(int index) {
    if (selected >= 0 && selected < static_cast<int>(polaroids.size()))
        if (Polaroid* old = polaroids[static_cast<std::size_t>(selected)].Get()) old->Deactivate();
    selected = index;
    Polaroid* shown = polaroids[static_cast<std::size_t>(index)].Get();
    if (!shown) return;
    shown->Activate();
    if (CaptureImage* capture = captureImage.Get()) capture->ApplyPolaroid(*shown);
}

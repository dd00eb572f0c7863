#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"

class IInterstitials;

/// An offer of something for watching a video: its button is shown only while the offer
/// applies to what is on screen and an ad can be shown, and what it offers is given only once
/// the video has closed.
class WatchAdEntity : public engine::Component {
public:
    /// The offer's button, shown and hidden.
    engine::Ref<engine::GameObject> button;
    /// The offer applies to what is on screen.
    bool enableCheck = false;
    bool isAdReady = false;

    void SetCheck(bool value);
    void Show();
    void Hide();
    /// The button's handler: asks the child first, then shows the video.
    virtual void OnClick();

protected:
    /// The phrase key of the question asked before the video.
    virtual std::string GetDialogText() const = 0;
    /// The video has closed: give what was offered.
    virtual void OnAdComplete() = 0;
    /// Asks before the video, with `icon` (may be empty) as the picture.
    void Offer(const std::string& icon);

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnAdReady(bool ready);
    void Check();
    void WatchVideo();

    engine::ScopedSubscription adReady_;
    /// The ad manager `adReady_` listens to (compared only, never called through).
    const IInterstitials* listenedAds_ = nullptr;
};

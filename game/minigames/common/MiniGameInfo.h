#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}
class HowToPlayPanel;

/// One card on the mini-games wall. The first tap on a game shows how it is played, in
/// pictures, and its OK starts it; later taps start it at once, after a break when one is due.
/// A card whose game is not in the game yet shows "coming soon" and the boy says so: no help,
/// no break, nothing loads.
class MiniGameInfo : public engine::Component {
public:
    /// The stored help flag is the scene name followed by this.
    static constexpr const char* CLICKHELPSUFFIX = "_HELP";

    /// The game's scene.
    std::string sceneName;
    /// The picture of the help dialog.
    std::string howToPlay;
    /// The boy saying the game is coming soon.
    std::shared_ptr<engine::AudioClip> comingSoonClip;
    /// Shows how to play.
    engine::Ref<HowToPlayPanel> helpPanel;
    /// Shown while the game is coming soon; the help button while it can be played.
    engine::Ref<engine::GameObject> comingSoonSign;
    engine::Ref<engine::GameObject> helpButton;

    const std::string& GetSceneName() const { return sceneName; }
    /// The help dialog was opened for this game once, in any run.
    bool HasClickedHelp() const;
    /// The game's scene is not in the game yet.
    bool IsComingSoon() const;
    /// Shows the sign or the help button, as the scene table says now.
    void Refresh();

    void OnIconClick();
    /// `playAfterClose`: its OK starts the game.
    void OnHelpClick(bool playAfterClose);

protected:
    void OnCreate() override { Refresh(); }

private:
    void OpenHelp(bool playAfterClose);
    void StartGame();
    void SayComingSoon();
};

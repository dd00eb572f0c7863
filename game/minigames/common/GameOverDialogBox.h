#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/panels/BasePanel.h"

namespace engine {
class AudioSource;
}

/// The end of a mini game: the score in coins, a picture button to play again (after a break
/// when one is due) and one to go home.
class GameOverDialogBox : public BasePanel<GameOverDialogBox> {
public:
    /// Switched on to show the dialog, with its backdrop.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
    /// "{0}" is the score.
    engine::Ref<engine::LocalizedText> message;
    /// Plays the game-over tune when the dialog opens.
    engine::Ref<engine::AudioSource> tune;

    GameOverDialogBox() { Initialize(this); }

    void OpenPanel(int score);
    void OnRestartClick();
    void OnExitClick();

protected:
    void SetPanel() override;

private:
    bool restarting_ = false;
};

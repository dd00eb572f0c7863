#pragma once
#include <memory>

#include "game/foundation/BackPress.h"
#include "game/scenes/home/QuitHandler.h"

/// The home scene's back key: closes the top panel, or asks before the game is left.
class StartSceneInput : public BackPress {
public:
    void Execute() override;
    QuitHandler* Quit() const { return quitHandler.get(); }

protected:
    void OnStart() override;

private:
    std::unique_ptr<QuitHandler> quitHandler;
};

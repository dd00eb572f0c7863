#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniGames::Games::ColorChange {

class ColorChange_Buttons;
class ColorChange_Timer;

/// Color Change: the sample shows the colour to make; every tile of the board shows it or one
/// other colour, and a tap switches a tile between the two. A board all in the sample's colour
/// gives the clock three seconds and the score two, and a new board of 4 to 16 tiles in new
/// colours is laid out. When the clock runs out the game ends. Arrows move a ring from tile
/// to tile and space or enter turns the tile under it.
class SpawnColorObject : public engine::Component {
public:
    static constexpr int SCOREINCREMENTALVAL = 2;
    /// The sample grows to this and back when it shows a new colour.
    static constexpr float SAMPLE_GROWTH = 2.0f;

    /// The palette: at least two colours.
    std::vector<glm::vec4> colorArray;
    /// Every tile among its children, in order.
    std::vector<engine::Ref<ColorChange_Buttons>> allBlocks;
    /// [0] the colour to make, [1] the other colour of this board.
    std::array<glm::vec4, 2> selectedColors{};
    engine::Ref<ColorChange_Timer> timer;
    int randomTotalObjects = 9;
    int randomColor = 0;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Image> selectedColorImage;
    /// The tiles' layout; its constraint count is a board's rows.
    engine::Ref<engine::GridLayoutGroup> grid;
    /// The board's area, canvas units: cells are sized to fill it.
    glm::vec2 boardSize{1000.0f, 460.0f};
    /// Shows the tile the arrow keys are on.
    engine::Ref<engine::RectTransform> keyRing;
    engine::Ref<engine::AudioSource> _sourceClick, _sourceDeath, _sourceQuestion;
    std::shared_ptr<engine::AudioClip> _click, _death, _question;

    int Score() const { return _score; }
    /// Shows it and leaves it in the mini games' collector.
    void Score(int value);
    bool IsGameOver() const { return gameOver_; }

    /// Lays out a board: `totalObjects` tiles in `row` rows.
    void Spawn(int totalObjects, int row, bool firstTime);
    /// The board is solved.
    void OnTilesColored();
    bool CheckIfAllTilesOfSelectedColor() const;
    /// Runs once.
    void GameOver();
    /// A tile was tapped.
    void OnClick();
    /// The tiles switched on now, in board order.
    std::vector<ColorChange_Buttons*> ActiveTiles() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ChooseColours(bool firstTime);
    void SizeCells(int tiles, int rows);
    void Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
    void SteerKeys();

    int _score = 0;
    bool gameOver_ = false;
    /// The tile the arrow keys are on, among the active ones; -1 before the first arrow.
    int keyTile_ = -1;
};

}  // namespace MiniGames::Games::ColorChange

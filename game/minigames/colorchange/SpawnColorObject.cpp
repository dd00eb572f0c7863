/*
 * Deals boards of two-coloured tiles, judges when one is solved and keeps the score until the game
 * ends. OnStart gathers the tiles and deals the first board through Spawn; OnTilesColored clears
 * the solved board and calls Spawn again with a random size. Spawn picks the colours before it
 * paints the tiles, because the tiles and the solved check both read selectedColors. Once
 * gameOver_ is set, OnTilesColored and the key steering do nothing more.
 */
#include "game/minigames/colorchange/SpawnColorObject.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/minigames/colorchange/ColorChange_Buttons.h"
#include "game/minigames/colorchange/ColorChange_Timer.h"
#include "game/minigames/common/MiniGameScore.h"
#include "game/minigames/common/MiniGamesManager.h"

namespace MiniGames::Games::ColorChange {

namespace {
/// The largest tile, canvas units: a small board's tiles are big, not huge.
constexpr float LARGEST_TILE = 150.0f;
constexpr int FIRST_ROWS = 3;
}  // namespace

void SpawnColorObject::OnStart() {
    if (engine::AudioSource* s = _sourceClick.Get()) s->Clip(_click);
    if (engine::AudioSource* s = _sourceDeath.Get()) s->Clip(_death);
    if (engine::AudioSource* s = _sourceQuestion.Get()) s->Clip(_question);
    allBlocks.clear();
    for (ColorChange_Buttons* tile : Host().GetComponentsInChildren<ColorChange_Buttons>(true)) allBlocks.emplace_back(tile);
    // Half of the tiles found, rounded down, make the first board: 18 tiles give 9 in three rows.
    Spawn(static_cast<int>(allBlocks.size()) / 2, FIRST_ROWS, true);
}

void SpawnColorObject::Score(int value) {
    _score = value;
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(value));
    MiniGameScore::Report(value);
}

void SpawnColorObject::Spawn(int totalObjects, int row, bool firstTime) {
    if (engine::GridLayoutGroup* layout = grid.Get()) layout->constraintCount = row;
    ChooseColours(firstTime);
    engine::Random& random = GetRuntime().GetRandom();
    const int count = std::min(totalObjects, static_cast<int>(allBlocks.size()));
    int onTarget = 0;
    for (int i = 0; i < count; ++i) {
        // The upper bound is exclusive, so this draws 0, the sample's colour, or 1.
        randomColor = random.Range(0, 2);
        if (ColorChange_Buttons* tile = allBlocks[static_cast<std::size_t>(i)].Get()) {
            tile->SpawnCurrentObject(selectedColors[static_cast<std::size_t>(randomColor)]);
            onTarget += randomColor == 0;
        }
    }
    // Never solved before it is touched.
    if (count > 0 && onTarget == count)
        if (ColorChange_Buttons* tile = allBlocks[static_cast<std::size_t>(random.Range(0, count))].Get())
            tile->SpawnCurrentObject(selectedColors[1]);
    SizeCells(count, row);
    // A ring left on tile 11 moves to 7 when the new board has 8 tiles; -1, no ring yet, stays -1.
    keyTile_ = std::min(keyTile_, count - 1);
    // The first board carries on from the score already collected and earns nothing; later ones
    // add 2, so 6 goes on to 8 and 10.
    Score(firstTime ? MiniGameScore::Collected() : _score + SCOREINCREMENTALVAL);
}

void SpawnColorObject::ChooseColours(bool firstTime) {
    engine::Random& random = GetRuntime().GetRandom();
    // Shuffles by swapping each place with itself or a later one, so the first two entries come
    // from different places in the palette.
    for (std::size_t i = 0; i < colorArray.size(); ++i)
        std::swap(colorArray[i], colorArray[static_cast<std::size_t>(random.Range(static_cast<int>(i), static_cast<int>(colorArray.size())))]);
    if (colorArray.size() >= 2) selectedColors = {colorArray[0], colorArray[1]};
    engine::Image* sample = selectedColorImage.Get();
    if (!sample) return;
    sample->color = selectedColors[0];
    Play(_sourceQuestion.Get(), _question);
    engine::Transform& at = sample->HostTransform();
    // A board solved quickly can catch the sample mid-growth; the old tween is stopped and the
    // size reset so that two do not pull on one scale.
    engine::Tween::KillTweensOf(at);
    at.LocalScale({1.0f, 1.0f, 1.0f});
    engine::Sequence grow = engine::Sequence::Create();
    grow.Append(engine::Tween::Scale(at, SAMPLE_GROWTH, firstTime ? 1.0f : 0.5f));
    grow.Append(engine::Tween::Scale(at, 1.0f, 0.25f));
}

// Tiles are square, sized by the tighter direction after spacing. With a spacing of 20 on the 1000
// by 460 board, 4 by 4 cells have room for 235 by 100 and become 100; 4 by 2 cells have 235 by 220
// and stop at 150.
void SpawnColorObject::SizeCells(int tiles, int rows) {
    engine::GridLayoutGroup* layout = grid.Get();
    if (!layout) return;
    const glm::ivec2 cells = layout->GridFor(tiles);
    const glm::vec2 room = (boardSize - glm::vec2(cells - 1) * layout->spacing) / glm::vec2(cells);
    const float side = std::min({room.x, room.y, LARGEST_TILE});
    layout->cellSize = {side, side};
    layout->constraintCount = rows;
    layout->Layout();
}

bool SpawnColorObject::CheckIfAllTilesOfSelectedColor() const {
    const std::vector<ColorChange_Buttons*> tiles = ActiveTiles();
    // all_of is true for an empty list, so a board with no active tiles has to be ruled out first.
    return !tiles.empty() && std::ranges::all_of(tiles, [&](const ColorChange_Buttons* t) { return t->Colour() == selectedColors[0]; });
}

std::vector<ColorChange_Buttons*> SpawnColorObject::ActiveTiles() const {
    std::vector<ColorChange_Buttons*> tiles;
    for (const auto& block : allBlocks)
        if (ColorChange_Buttons* tile = block.Get(); tile && tile->Host().ActiveSelf()) tiles.push_back(tile);
    return tiles;
}

void SpawnColorObject::OnTilesColored() {
    if (gameOver_) return;
    if (ColorChange_Timer* clock = timer.Get()) clock->IncrementTimer();
    // Tiles that a smaller next board does not use must be off, or ActiveTiles would still count
    // them.
    for (const auto& block : allBlocks)
        if (ColorChange_Buttons* tile = block.Get()) tile->Host().SetActive(false);
    engine::Random& random = GetRuntime().GetRandom();
    int row = 2;
    // Draws again until the tiles fill whole rows: 8 tiles in 3 rows are refused, 12 in 3 give 4
    // columns. Two rows fit any even count, so a fitting pair can always be drawn.
    do {
        row = random.Range(2, 5);
        randomTotalObjects = random.Range(2, 9);
    } while ((2 * randomTotalObjects) % row != 0);
    Spawn(std::min(2 * randomTotalObjects, static_cast<int>(allBlocks.size())), row, false);
}

void SpawnColorObject::GameOver() {
    if (gameOver_) return;
    gameOver_ = true;
    Play(_sourceDeath.Get(), _death);
    if (keyRing) keyRing->Host().SetActive(false);
    MiniGameScore::Report(_score);
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->OnGameOver(_score);
}

void SpawnColorObject::OnClick() { Play(_sourceClick.Get(), _click); }

// Restarts the source from the beginning. The clip is checked and traced, but what sounds is the
// one OnStart gave the source.
void SpawnColorObject::Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!source || !clip) return;
    source->Stop();
    source->Play();
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", "ColorChange"}});
}

void SpawnColorObject::OnUpdate() {
    if (!gameOver_) SteerKeys();
}

void SpawnColorObject::SteerKeys() {
    const engine::InputSystem* input = engine::InputSystem::Find();
    const std::vector<ColorChange_Buttons*> tiles = ActiveTiles();
    if (!input || tiles.empty()) return;
    const int columns = grid ? grid->GridFor(static_cast<int>(tiles.size())).x : 1;
    const int last = static_cast<int>(tiles.size()) - 1;
    int at = keyTile_;
    if (input->KeyPressed(engine::Key::Right)) at = at < 0 ? 0 : std::min(at + 1, last);
    if (input->KeyPressed(engine::Key::Left)) at = at < 0 ? 0 : std::max(at - 1, 0);
    // With 8 tiles in 4 columns, Down from 2 goes to 6, and from 6 it stays, as 10 is past the
    // last tile, 7.
    if (input->KeyPressed(engine::Key::Down)) at = at < 0 ? 0 : (at + columns <= last ? at + columns : at);
    if (input->KeyPressed(engine::Key::Up)) at = at < 0 ? 0 : (at - columns >= 0 ? at - columns : at);
    const bool turn = input->KeyPressed(engine::Key::Space) || input->KeyPressed(engine::Key::Enter);
    // Space or enter before any arrow takes the first tile and turns it at once.
    if (turn && at < 0) at = 0;
    keyTile_ = at;
    if (keyTile_ < 0) return;
    ColorChange_Buttons* tile = tiles[static_cast<std::size_t>(keyTile_)];
    if (engine::RectTransform* ring = keyRing.Get()) {
        ring->Host().SetActive(true);
        if (const auto* cell = tile->Host().GetComponent<engine::RectTransform>()) {
            ring->anchoredPosition = cell->anchoredPosition;
            ring->sizeDelta = cell->sizeDelta + glm::vec2(28.0f);
        }
    }
    if (turn) tile->OnClick();
}

}  // namespace MiniGames::Games::ColorChange

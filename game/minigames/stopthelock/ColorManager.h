#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace MiniGames::Games::StopTheLock {

/// The background's colour, a new one from the palette at every cleared level, faded in over
/// a second; the lock's two colours follow it. The last colour is kept for the next visit.
class ColorManager : public engine::Component {
public:
    /// Stored keys of the last colour (0 to 1 each).
    static constexpr const char* KEY_R = "COLOR_R";
    static constexpr const char* KEY_G = "COLOR_G";
    static constexpr const char* KEY_B = "COLOR_B";
    static constexpr float FADE_SECONDS = 1.0f;
    /// The background's opacity over the scene's patterned backdrop.
    static constexpr float SEE_THROUGH = 0.86f;

    /// The palette; the first is the colour of a first visit.
    std::vector<glm::vec4> colors;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_clock;
    engine::Ref<engine::Image> m_lock;
    /// Not used by the game.
    float timeChangeColor = 10.0f;

    /// Fades to a colour of the palette drawn at random (it may be the one shown).
    void ChangeColor();
    engine::Routine DoLerp(glm::vec4 from, glm::vec4 to, float time);
    glm::vec4 Background() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBackground(glm::vec4 colour);
    void Save() const;
};

}  // namespace MiniGames::Games::StopTheLock

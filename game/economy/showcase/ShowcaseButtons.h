#pragma once
#include <string>

namespace engine {
class Button;
}

/// How the showcase writes on its buttons. Each button holds a plain label (a Text, perhaps
/// with a coin or lock picture beside it) and a phrase label (a LocalizedText); one of them
/// shows at a time. A button that is switched on takes the given enabled state.
namespace ShowcaseButtons {
/// Shows the plain label with `text`; the phrase label goes off.
void SetText(engine::Button* button, const std::string& text, bool enabled);
/// Shows the phrase label with `phraseKey`; the plain label goes off.
void SetPhrase(engine::Button* button, const std::string& phraseKey, bool enabled);
/// Switches the button off; it keeps its enabled state.
void Hide(engine::Button* button);
}  // namespace ShowcaseButtons

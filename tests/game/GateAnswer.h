#pragma once
#include "engine/ui/Button.h"
#include "game/ui/gate/ParentalGate.h"

namespace test {

/// Answers the question the gate asks now by its keys: the asked digits in order, or (not
/// `right`) a wrong next digit. `tap` presses a key as the test's finger does.
template <class Tap>
void AnswerGate(ParentalGate& gate, bool right, Tap tap) {
    if (!gate.IsAsking()) return;
    const auto asked = gate.Asked();
    if (!right) return tap(*gate.keys[(asked[gate.Entered()] + 1) % ParentalGate::KEYS].Get());
    for (int i = gate.Entered(); i < ParentalGate::DIGITS_ASKED; ++i) tap(*gate.keys[asked[i]].Get());
}

inline void AnswerGate(ParentalGate& gate, bool right = true) {
    AnswerGate(gate, right, [](engine::Button& key) { key.Click(); });
}

}  // namespace test

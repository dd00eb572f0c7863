/*
 * Handles one request at a time. Ask either refuses it, showing the wait message if the gate is
 * locked, or stores the action and lets PutQuestion draw the numbers and open the panel. Choose
 * and Close both finish through End, which forgets the action, hides the panel and leaves the
 * panel stack. Questions and their outcomes are written to the trace.
 */
#include "game/ui/gate/ParentalGate.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AddressOpener.h"
#include "game/ui/panels/PanelManager.h"

void ParentalGate::OnCreate() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

bool ParentalGate::IsOpen() const {
    const engine::GameObject* p = panel.Get();
    return p && p->ActiveSelf();
}

// A lock set at 100 s runs until 160 s, and at exactly 160 the gate asks again. The initial -1
// means unlocked from the start.
bool ParentalGate::IsLocked() const { return GetRuntime().GetTime().TimeSinceStart() < lockedUntil_; }

bool ParentalGate::Ask(std::function<void()> onAnswered) {
    if (asking_) {
        engine::Log::Info("gate", "already asking; the new request is dropped");
        return false;
    }
    if (IsLocked()) {
        ShowLocked();
        return false;
    }
    onAnswered_ = std::move(onAnswered);
    PutQuestion();
    return true;
}

bool ParentalGate::AskToOpen(const std::string& address) {
    engine::Runtime* runtime = &GetRuntime();
    // The action keeps the runtime pointer and its own copy of the address, so it needs neither
    // the gate nor the caller's string later.
    return Ask([runtime, address] { engine::AddressOpener::For(*runtime).Open(address); });
}

void ParentalGate::PutQuestion() {
    engine::Random& random = GetRuntime().GetRandom();
    answer_ = random.Range(LOWEST, HIGHEST + 1);
    numbers_[0] = answer_;
    // Duplicates are redrawn. Ten possible numbers for four buttons leave enough to choose from,
    // so the loop can end.
    for (int i = 1; i < CHOICES; ++i) {
        int other;
        do other = random.Range(LOWEST, HIGHEST + 1);
        while (std::find(numbers_.begin(), numbers_.begin() + i, other) != numbers_.begin() + i);
        numbers_[i] = other;
    }
    // The answer was stored first; this shuffle from the back can move it to any button.
    for (int i = CHOICES - 1; i > 0; --i) std::swap(numbers_[i], numbers_[random.Range(0, i + 1)]);
    if (engine::LocalizedText* text = question.Get()) text->SetParams("Gate_Tap" + std::to_string(answer_));
    for (int i = 0; i < CHOICES; ++i)
        if (engine::Text* label = choiceLabels[i].Get()) label->text = std::to_string(numbers_[i]);
    asking_ = true;
    Show(true);
    GetRuntime().GetTrace().Write("parental_gate", {{"result", "asked"}, {"answer", answer_}, {"choices", numbers_}});
}

// Leaves asking_ false, so Choose ignores taps and closing the message traces nothing.
void ParentalGate::ShowLocked() {
    if (engine::LocalizedText* text = question.Get()) text->SetParams("Gate_Locked");
    Show(false);
    Trace("locked");
}

void ParentalGate::Show(bool withChoices) {
    for (const auto& choice : choices)
        if (engine::Button* button = choice.Get()) button->Host().SetActive(withChoices);
    if (engine::GameObject* p = panel.Get()) {
        p->SetActive(true);
        p->transform.SetAsLastSibling();
    }
    if (PanelManager* panels = PanelManager::Instance()) panels->Add(this);
}

void ParentalGate::Choose(int index) {
    if (!asking_ || index < 0 || index >= CHOICES) return;
    if (numbers_[index] != answer_) {
        // The third wrong answer starts the lock and resets the count, so three more are needed
        // after it. Closing the gate does not reset the count.
        if (++wrongInARow_ >= WRONG_ANSWERS_TO_LOCK) {
            wrongInARow_ = 0;
            lockedUntil_ = GetRuntime().GetTime().TimeSinceStart() + LOCK_SECONDS;
        }
        End("wrong");
        return;
    }
    wrongInARow_ = 0;
    // Taken before it runs: whatever it does, it runs this once.
    std::function<void()> action = std::exchange(onAnswered_, nullptr);
    // End clears onAnswered_, which is why the action is moved out first. Running it after End
    // also lets it call Ask again.
    End("right");
    if (action) action();
}

void ParentalGate::Close() {
    const bool wasAsking = asking_;
    End(wasAsking ? "closed" : nullptr);
}

void ParentalGate::End(const char* result) {
    // Must be read before the panel is switched off, or the gate would never be removed from the
    // panel stack.
    const bool wasOpen = IsOpen();
    asking_ = false;
    onAnswered_ = nullptr;
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (wasOpen)
        if (PanelManager* panels = PanelManager::Instance()) panels->Remove(this);
    if (result) Trace(result);
}

void ParentalGate::Trace(const char* result) { GetRuntime().GetTrace().Write("parental_gate", {{"result", result}}); }

/*
 * Runs one question at a time: Ask stores the action and draws the digits, Press checks each tap
 * against the next digit, and End hides the panel and drops the action, whether the answer was
 * right, wrong or cancelled. Being open and asking are separate states: with the wait message up
 * the panel is shown but asking_ is false, so Press ignores taps. The count of wrong answers and
 * the lock time outlive a single question.
 */
#include "game/ui/gate/ParentalGate.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/AddressOpener.h"
#include "game/ui/panels/PanelManager.h"

void ParentalGate::OnCreate() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

bool ParentalGate::IsOpen() const {
    const engine::GameObject* p = panel.Get();
    return p && p->ActiveSelf();
}

// The lock time starts at -1, so a new gate is unlocked; at exactly lockedUntil_ the gate is free
// again.
bool ParentalGate::IsLocked() const { return GetRuntime().GetTime().TimeSinceStart() < lockedUntil_; }

bool ParentalGate::Ask(const GateDestination& leadsTo, std::function<void()> onAnswered) {
    if (asking_) {
        engine::Log::Info("gate", "already asking; the new request is dropped");
        return false;
    }
    if (IsLocked()) {
        ShowLocked();
        return false;
    }
    onAnswered_ = std::move(onAnswered);
    PutQuestion(leadsTo);
    return true;
}

bool ParentalGate::AskToOpen(const std::string& address) {
    engine::Runtime* runtime = &GetRuntime();
    // The address is captured by value, because the answer comes long after this call has returned
    // and the caller's string may be gone.
    return Ask(GateDestination::Address(address), [runtime, address] { engine::AddressOpener::For(*runtime).Open(address); });
}

void ParentalGate::PutQuestion(const GateDestination& leadsTo) {
    engine::Random& random = GetRuntime().GetRandom();
    std::vector<std::string> words;
    // Folds the digits into one number for the trace: 7, 2, 9 gives 729. A leading zero is lost
    // (0, 4, 2 gives 42), but the digits entry keeps it.
    int answer = 0;
    for (int& digit : asked_) {
        digit = random.Range(0, KEYS);
        answer = answer * 10 + digit;
        words.push_back(engine::Translate("Gate_Digit" + std::to_string(digit)));
    }
    // Must come before ShowEntered, which repaints the boxes from this count; 0 blanks what an
    // earlier question left.
    entered_ = 0;
    if (engine::LocalizedText* text = question.Get()) text->SetParams("Gate_TapDigits", std::move(words));
    if (engine::LocalizedText* line = destination.Get()) line->SetParams(leadsTo.line.phrase, leadsTo.line.args);
    ShowEntered();
    asking_ = true;
    Show(true);
    GetRuntime().GetTrace().Write("parental_gate", {{"result", "asked"},
                                                    {"answer", answer},
                                                    {"choices", KEYPAD_ORDER},
                                                    {"digits", asked_},
                                                    {"destination", leadsTo.line.phrase},
                                                    {"to", leadsTo.line.args.empty() ? "" : leadsTo.line.args.front()}});
}

void ParentalGate::ShowEntered() {
    for (int i = 0; i < DIGITS_ASKED; ++i)
        if (engine::Text* box = enteredBoxes[i].Get()) box->text = i < entered_ ? std::to_string(asked_[i]) : "";
}

void ParentalGate::ShowLocked() {
    Show(false);
    Trace("locked");
}

void ParentalGate::Show(bool withKeypad) {
    if (engine::GameObject* pad = keypad.Get()) pad->SetActive(withKeypad);
    if (engine::LocalizedText* line = destination.Get()) line->Host().SetActive(withKeypad);
    if (engine::LocalizedText* text = question.Get()) text->Host().SetActive(withKeypad);
    if (engine::GameObject* wait = waitMessage.Get()) wait->SetActive(!withKeypad);
    if (engine::GameObject* p = panel.Get()) {
        p->SetActive(true);
        p->transform.SetAsLastSibling();
    }
    if (PanelManager* panels = PanelManager::Instance()) panels->Add(this);
}

void ParentalGate::Press(int digit) {
    if (!asking_ || digit < 0 || digit >= KEYS) return;
    // The index stays in range because the third right digit ends the question and clears asking_.
    // A wrong digit fails at once: for 7, 2, 9, tapping 7 and then 9 misses on the second tap.
    if (digit != asked_[entered_]) return Miss();
    ++entered_;
    ShowEntered();
    if (entered_ < DIGITS_ASKED) return;
    wrongInARow_ = 0;
    // Taken before it runs: whatever it does, it runs this once.
    std::function<void()> action = std::exchange(onAnswered_, nullptr);
    // Clears asking_ before the action runs, so an action that calls Ask is not dropped as a
    // second request.
    End("right");
    if (action) action();
}

void ParentalGate::Miss() {
    // Closing the gate does not reset this count; a right answer or the lock does. A third miss at
    // 200 seconds locks until 260.
    if (++wrongInARow_ >= WRONG_ANSWERS_TO_LOCK) {
        wrongInARow_ = 0;
        lockedUntil_ = GetRuntime().GetTime().TimeSinceStart() + LOCK_SECONDS;
    }
    End("wrong");
}

void ParentalGate::Close() {
    const bool wasAsking = asking_;
    // Closing the wait message passes null, so no result is traced for it.
    End(wasAsking ? "closed" : nullptr);
}

void ParentalGate::End(const char* result) {
    // Read before the panel is hidden, since IsOpen looks at the panel's own active state.
    const bool wasOpen = IsOpen();
    asking_ = false;
    onAnswered_ = nullptr;
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (wasOpen)
        if (PanelManager* panels = PanelManager::Instance()) panels->Remove(this);
    if (result) Trace(result);
}

void ParentalGate::Trace(const char* result) { GetRuntime().GetTrace().Write("parental_gate", {{"result", result}}); }

#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/foundation/IGenericPanelControl.h"
#include "game/ui/gate/GateDestination.h"

/// "Ask a grown-up": a full-screen question in front of everything that leaves the game. It
/// says where it leads and asks for three digits written in words ("Tap seven, two, nine"),
/// tapped in order on a keypad of ten: a reading adult answers at once, a child tapping at
/// random gets through one time in a thousand. The last right digit runs the waiting action
/// once; a wrong digit or the close button cancels it, and three wrong answers in a row lock
/// the gate for a minute of game time, so guessing stays slow. While shown it is the top of the
/// open-panel stack: the scene is quiet and the back key closes it first.
class ParentalGate : public engine::Component, public IGenericPanelControl {
public:
    static constexpr int KEYS = 10;
    static constexpr int DIGITS_ASKED = 3;
    static constexpr int WRONG_ANSWERS_TO_LOCK = 3;
    static constexpr double LOCK_SECONDS = 60.0;
    /// The digits on the keypad, left to right, the top row first.
    static constexpr std::array<int, KEYS> KEYPAD_ORDER{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

    /// Switched on while the gate asks.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::LocalizedText> question;
    /// Where the answer leads; hidden, with the question, while the gate only tells the
    /// grown-up to wait.
    engine::Ref<engine::LocalizedText> destination;
    /// "Try again in a minute", shown only then.
    engine::Ref<engine::GameObject> waitMessage;
    /// The keypad and the boxes of the digits tapped so far; hidden while locked.
    engine::Ref<engine::GameObject> keypad;
    /// The keys by their digit: keys[7] is the key "7".
    std::array<engine::Ref<engine::Button>, KEYS> keys;
    std::array<engine::Ref<engine::Text>, DIGITS_ASKED> enteredBoxes;

    /// Asks, showing where the answer leads, and runs `onAnswered` once if the grown-up answers
    /// right. While the gate already asks, the new request is dropped (a second tap on a link
    /// opens nothing more); while it is locked it shows only the wait message. False when no
    /// question was put.
    bool Ask(const GateDestination& leadsTo, std::function<void()> onAnswered);
    /// Asks, naming `address`, then opens it through the run's address opener.
    bool AskToOpen(const std::string& address);
    /// The key of `digit` was tapped.
    void Press(int digit);
    /// The close button (or the back key): cancels.
    void Close();

    bool IsAsking() const { return asking_; }
    /// Shown, asking or telling the grown-up to wait.
    bool IsOpen() const override;
    /// The gate opens only for a request (Ask); the panel stack never reopens it.
    void OpenPanel() override {}
    /// The back key, through the panel stack: cancels like the close button.
    void ClosePanel() override { Close(); }
    bool AffectsSceneAudio() const override { return true; }
    void AffectsSceneAudio(bool) override {}
    bool MoveForward() const override { return true; }
    void MoveForward(bool) override {}
    bool IsLocked() const;
    /// The digits asked for, in order, and how many of them are tapped, while asking.
    const std::array<int, DIGITS_ASKED>& Asked() const { return asked_; }
    int Entered() const { return entered_; }

protected:
    void OnCreate() override;

private:
    void PutQuestion(const GateDestination& leadsTo);
    void ShowEntered();
    void ShowLocked();
    void Show(bool withKeypad);
    void Miss();
    void End(const char* result);
    void Trace(const char* result);

    std::function<void()> onAnswered_;
    std::array<int, DIGITS_ASKED> asked_{};
    int entered_ = 0;
    int wrongInARow_ = 0;
    double lockedUntil_ = -1.0;
    bool asking_ = false;
};

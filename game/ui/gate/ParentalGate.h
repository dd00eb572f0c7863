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

/// "Ask a grown-up": a full-screen question in front of everything that leaves the game. It
/// names a number in words ("Tap seventeen") over four number buttons in random order; a
/// reading adult answers at once, a child who cannot read guesses one time in four. The right
/// tap runs the waiting action once; a wrong tap or the close button cancels it, and three
/// wrong answers in a row lock the gate for a minute of game time, so guessing stays slow. While shown it is the
/// top of the open-panel stack: the scene is quiet and the back key closes it first.
class ParentalGate : public engine::Component, public IGenericPanelControl {
public:
    static constexpr int CHOICES = 4;
    /// The numbers asked for, each with its phrase "Gate_Tap<number>".
    static constexpr int LOWEST = 11;
    static constexpr int HIGHEST = 20;
    static constexpr int WRONG_ANSWERS_TO_LOCK = 3;
    static constexpr double LOCK_SECONDS = 60.0;

    /// Switched on while the gate asks.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::LocalizedText> question;
    /// The number buttons and their labels, left to right.
    std::array<engine::Ref<engine::Button>, CHOICES> choices;
    std::array<engine::Ref<engine::Text>, CHOICES> choiceLabels;

    /// Asks, and runs `onAnswered` once if the grown-up answers right. While the gate already
    /// asks, the new request is dropped (a second tap on a link opens nothing more); while it
    /// is locked it shows only the wait message. False when no question was put.
    bool Ask(std::function<void()> onAnswered);
    /// Asks, then opens `address` through the run's address opener.
    bool AskToOpen(const std::string& address);
    /// The number button at `index` was tapped.
    void Choose(int index);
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
    /// The number asked for and the numbers on the buttons, while asking.
    int Answer() const { return answer_; }
    const std::array<int, CHOICES>& Numbers() const { return numbers_; }

protected:
    void OnCreate() override;

private:
    void PutQuestion();
    void ShowLocked();
    void Show(bool withChoices);
    void End(const char* result);
    void Trace(const char* result);

    std::function<void()> onAnswered_;
    std::array<int, CHOICES> numbers_{};
    int answer_ = 0;
    int wrongInARow_ = 0;
    double lockedUntil_ = -1.0;
    bool asking_ = false;
};

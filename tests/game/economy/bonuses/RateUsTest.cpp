/*
 * Plays the rating request through whole runs of the game, with a parental gate and an address
 * opener that records instead of opening. A RateRun starts on a save directory, counts its
 * session, builds the gate and then the manager that uses it. The first test keeps one save
 * through eight runs, so what an answer stores decides whether later runs may ask. The second
 * checks that the page opens after a right answer at the gate and stays shut after a wrong one.
 */
#include <gtest/gtest.h>

#include "BonusWorld.h"
#include "engine/services/RecordingAddressOpener.h"
#include "game/economy/bonuses/RateUs.h"
#include "game/economy/bonuses/RateUsManager.h"
#include "game/foundation/LocalStorage.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/GateAnswer.h"

using namespace std::chrono_literals;

namespace {
const UtcTime RATING_DAY = std::chrono::sys_days(std::chrono::year(2026) / 12 / 20) + 17h;

/// A run with the rating request and its parental gate.
struct RateRun : test::BonusRun {
    RateRun(const std::filesystem::path& save, const UtcTime& now) : BonusRun(save, now) {
        // The run counts itself at start, as the game's boot does.
        LocalStorage::GetSessionCount();
        // The cast is valid because the object just handed to Install is of this very type; the
        // unique_ptr goes to Install, so this is a borrowed pointer.
        opener = &static_cast<engine::RecordingAddressOpener&>(
            engine::AddressOpener::Install(t.runtime, std::make_unique<engine::RecordingAddressOpener>()));
        gate = &ParentalGateView::Build(t.Scene());
        manager = &t.Create("Rate").AddComponent<RateUsManager>([&](RateUsManager& m) { m.gate = gate; });
        t.Step();
    }
    IRateUs& Rate() { return *t.runtime.Get<IRateUs>(); }

    engine::RecordingAddressOpener* opener = nullptr;
    ParentalGate* gate = nullptr;
    RateUsManager* manager = nullptr;
};

// None means the dialog is not opened in that run at all, so the stored session must stay as it
// was.
enum class Answer { None, NotNow, BackKey, RateNow };
}  // namespace

TEST(RateUs, AskedOnlyAfterThreeMinutesOfAScene_NotAgainUntilTheRunAfterNext_NeverOnceRated) {
    struct Session {
        bool canStart;
        Answer answer;
        // Value expected under SESSION_KEY when the run ends; 0 is the default given to the read,
        // so it stands for nothing stored yet.
        int storedSession;
    };
    // Run by run: 1 and 2 may ask; "not now" in run 3 stores 4, so 4 may not ask and 5 may;
    // the back key counts as "not now"; rating in 6 ends the requests.
    const Session sessions[] = {{true, Answer::None, 0},    {true, Answer::None, 0},   {true, Answer::NotNow, 4},
                                {false, Answer::None, 4},   {true, Answer::BackKey, 6}, {false, Answer::None, 6},
                                {true, Answer::RateNow, 6}, {false, Answer::None, 6}};
    // Lives outside the loop, so each run starts from what the one before it saved.
    test::TempDir save("rate");
    UtcTime now = RATING_DAY;
    for (std::size_t i = 0; i < std::size(sessions); ++i) {
        const Session& s = sessions[i];
        SCOPED_TRACE("run " + std::to_string(i + 1));
        RateRun run(save, now);
        run.t.StepSeconds(RateUs::MIN_SCENE_SECONDS - 1);
        EXPECT_FALSE(run.Rate().CanStart()) << "not before three minutes in the scene";
        run.t.StepSeconds(1.0);
        EXPECT_EQ(run.Rate().CanStart(), s.canStart);
        if (s.answer != Answer::None) {
            run.Rate().StartTask();
            ASSERT_EQ(run.TopHeadline(), "Dialog_RateUsText");
            DialogBox* box = run.TopDialog();
            EXPECT_TRUE(box->CloseBtn->Host().ActiveSelf());
            if (s.answer == Answer::NotNow) box->CloseBtn->Click();
            if (s.answer == Answer::BackKey) run.panels->RemoveLastPanel();
            if (s.answer == Answer::RateNow) box->Button1->Click();
        }
        EXPECT_EQ(LocalStorage::GetInt(RateUs::SESSION_KEY, 0), s.storedSession);
        // Index 6 is the seventh run, which rates; the eighth, index 7, must still find the flag
        // in the save.
        EXPECT_EQ(LocalStorage::GetBool(RateUs::HAS_RATED_KEY), s.answer == Answer::RateNow || i > 6);
        // Killed at once: the answer is already on disk.
    }
}

TEST(RateUs, RatingOpensTheGamesPageOnlyForAGrownUp) {
    struct Case {
        const char* name;
        bool fromDialog;
        bool rightAnswer;
    };
    const Case cases[] = {
        {"rate now, answered right", true, true},
        {"rate now, answered wrong", true, false},
        {"like me, answered right", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir save("rate-page");
        UtcTime now = RATING_DAY;
        RateRun run(save, now);
        // True goes straight to the gate, as the case without a dialog expects; false puts the
        // question first.
        run.Rate().OpenRateUsDialog(!c.fromDialog);
        if (c.fromDialog) {
            ASSERT_EQ(run.TopHeadline(), "Dialog_RateUsText");
            run.TopDialog()->Button1->Click();
        }
        EXPECT_TRUE(LocalStorage::GetBool(RateUs::HAS_RATED_KEY)) << "recorded whatever the grown-up does";
        ASSERT_TRUE(run.gate->IsAsking());
        test::AnswerGate(*run.gate, c.rightAnswer);
        if (!c.rightAnswer) {
            EXPECT_TRUE(run.opener->opened.empty());
            continue;
        }
        ASSERT_EQ(run.opener->opened.size(), 1u);
        // A backward search from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(run.opener->opened[0].rfind("file://", 0), 0u);
        EXPECT_NE(run.opener->opened[0].find("help/rate.html"), std::string::npos);
    }
}

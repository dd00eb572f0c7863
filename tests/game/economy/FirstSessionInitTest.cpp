/*
 * Raises the home scene's start event twice and checks which reward FirstSessionInit hands out and
 * how it switches the boy's animator. The fakes record what is asked of them: rewards append their
 * name to a shared list, and the boy keeps the animator calls in order. A new runtime per case
 * gives a new first load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "game/economy/FirstSessionInit.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/IRewards.h"
#include "game/ui/flow/MySceneManager.h"

namespace {

// `due` is what HasCompleted answers. The list is held by reference and belongs to the Rewards
// that made this object, so it must outlive it.
struct Reward : IReward {
    Reward(bool due, std::string name, std::vector<std::string>& given) : due(due), name(std::move(name)), given(given) {}
    bool HasCompleted() override { return due; }
    void GiveReward() override { given.push_back(name); }
    bool due;
    std::string name;
    std::vector<std::string>& given;
};

struct Rewards : engine::Object, IRewards {
    bool giftDue = false, bonusDue = false;
    std::vector<std::string> given;
    std::string bonusImage;
    std::unique_ptr<IReward> InitialCoinsGiveaway() override { return std::make_unique<Reward>(giftDue, "gift", given); }
    std::unique_ptr<IReward> DailyBonus(const std::string& coinsImage) override {
        bonusImage = coinsImage;
        return std::make_unique<Reward>(bonusDue, "bonus", given);
    }
};

struct Boy : engine::Object, IHomeCharacter {
    std::vector<bool> animator;
    void SetForceUninteractable() override {}
    void ActivateAnimator(bool on) override { animator.push_back(on); }
    void Cheer() override {}
};

}  // namespace

TEST(FirstSessionInit, OnTheFirstHomeLoadGivesTheFirstRewardDueAndFreezesTheBoyUntilThen) {
    struct Case {
        const char* name;
        bool provided, giftDue, bonusDue;
        std::vector<std::string> given;
        std::vector<bool> animator;
    };
    // An animator list of {false, true} means the boy was frozen and released at once because
    // nothing was given; a lone false means he is still frozen after a reward. When both rewards
    // are due, the gift wins and the bonus is not given.
    const Case cases[] = {
        {"no bonus code", false, false, false, {}, {false, true}},
        {"nothing due", true, false, false, {}, {false, true}},
        {"the first-run gift", true, true, true, {"gift"}, {false}},
        {"the daily bonus", true, false, true, {"bonus"}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestRuntime t;
        Rewards rewards;
        rewards.giftDue = c.giftDue;
        rewards.bonusDue = c.bonusDue;
        Boy boy;
        if (c.provided) t.runtime.Provide<IRewards>(rewards);
        t.runtime.Provide<IHomeCharacter>(boy);
        t.Create("Services").AddComponent<FirstSessionInit>();
        // The component gets a frame to start before the event is raised.
        t.Step();

        MySceneManager::StartScene().Raise();
        // The second load must add neither a reward nor an animator call.
        MySceneManager::StartScene().Raise();
        EXPECT_EQ(rewards.given, c.given) << "only the first home load of a run";
        EXPECT_EQ(boy.animator, c.animator);
        if (c.bonusDue && !c.giftDue) {
            EXPECT_EQ(rewards.bonusImage, "art/ui/coin.svg");
        }
    }
}

/*
 * Loads scenes through the scene manager and checks which one becomes active, which events are
 * sent, how long the loading panel stays and when low energy stops an activity. A load is asked
 * for first and takes effect as the runtime is stepped, so the tests step before they look at the
 * active scene. The manager's host is kept across scene changes, and its notifications go into one
 * list in which their order can be read.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/EnergyProgress.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/progress/PlayerInfoData.h"
#include "game/ui/flow/MySceneManager.h"

namespace {
/// The events sent, as "name:parameter:value".
std::vector<std::string> Sent(const engine::RecordingAnalyticsSink& sink) {
    std::vector<std::string> sent;
    for (const engine::AnalyticsEvent& e : sink.sent) sent.push_back(e.name + ":" + e.parameterName + ":" + e.parameterValue);
    return sent;
}

/// A scene manager over three empty scenes, recording the scene events in order.
class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Start", "Brushing", "Kitchen"})
            t.runtime.GetScenes().Register(name, {[](engine::Scene&) {}, {"a", "b", "c"}});
        engine::GameObject& host = t.Create("SceneManager");
        // The manager has to outlive the scenes it replaces; otherwise the first load would
        // destroy it with the old scene.
        t.runtime.GetScenes().DontDestroyOnLoad(host);
        manager = &host.AddComponent<MySceneManager>([&](MySceneManager& m) { m.anim = &host.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
        });
        // One shared list shows the order between the three kinds of event, which separate
        // counters would lose. subs holds the subscriptions for as long as the fixture lives.
        subs.push_back(MySceneManager::AnyScene().Subscribe([this] { events.push_back("any"); }));
        subs.push_back(MySceneManager::StartScene().Subscribe([this] { events.push_back("start"); }));
        subs.push_back(MySceneManager::ActivityScene().Subscribe([this] { events.push_back("activity"); }));
        // Install takes over the sink and returns it as its base type. The cast is valid because
        // the object was made as a RecordingAnalyticsSink in this same call.
        analytics = &static_cast<engine::RecordingAnalyticsSink&>(
            engine::AnalyticsSink::Install(t.runtime, std::make_unique<engine::RecordingAnalyticsSink>()));
        PlayerInfoData::Instance();  // the statistics record the scene manager counts into
    }

    test::TestRuntime t;
    MySceneManager* manager = nullptr;
    std::vector<engine::Subscription> subs;
    std::vector<std::string> events;
    engine::RecordingAnalyticsSink* analytics = nullptr;
};
}  // namespace

TEST_F(SceneFlow, TwoLoadsInOneFrameLoadOnlyTheFirstAndEventsComeInOrder) {
    manager->LoadScene("Start", ActivityType::OTHERS, false);
    // Asked for while the first load is still waiting, so it is dropped and not queued: it changes
    // no scene and sends no analytics event.
    manager->LoadScene("Brushing", ActivityType::MORNING, false);
    t.Step();
    EXPECT_EQ(manager->GetActiveScene(), "Start");
    EXPECT_EQ(events, (std::vector<std::string>{"any", "start"}));
    EXPECT_EQ(Sent(*analytics), (std::vector<std::string>{"Rooms:OTHERS:Start"}));
    EXPECT_FALSE(manager->OpenedForFirstTimeInCurrentSession());
    // The same request now succeeds, because the step has finished the first load. The list is not
    // cleared, so the next check sees the events of both loads.
    manager->LoadScene("Brushing", ActivityType::MORNING, false);
    t.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"any", "start", "any", "activity"}));
    EXPECT_TRUE(manager->OpenedForFirstTimeInCurrentSession("Start"));
    EXPECT_TRUE(manager->OpenedForFirstTime("Brushing"));
    // A scene that was never loaded answers false, not true: the question is whether its first
    // opening has taken place.
    EXPECT_FALSE(manager->OpenedForFirstTime("Kitchen"));
}

TEST_F(SceneFlow, LoadingPanelStaysUpAtLeastOneSecond) {
    manager->LoadScene("Kitchen", ActivityType::EVENING, true);
    EXPECT_TRUE(manager->IsOpen());
    // The loop below gives up five seconds after this moment, so a load that never ends fails the
    // checks and does not hang the test.
    const double opened = t.runtime.GetTime().TimeSinceStart();
    while (manager->GetActiveScene() != "Kitchen" && t.runtime.GetTime().TimeSinceStart() < opened + 5) t.Step();
    const double shown = t.runtime.GetTime().TimeSinceStart() - opened;
    // The scene is empty and loads quickly, so it is the minimum time that holds the panel up. The
    // upper limit leaves 0.2 s for the frames around it.
    EXPECT_GE(shown, 1.0);
    EXPECT_LT(shown, 1.2);
    EXPECT_FALSE(manager->IsOpen()) << "the scene-loaded notification closes the panel";
    EXPECT_FALSE(manager->isLoading);
}

TEST_F(SceneFlow, LowEnergyOffersFoodInsteadOfTheActivity) {
    engine::GameObject& values = t.Create("values");
    // Kept across scene changes, together with the energy and activity children created under it
    // below.
    t.runtime.GetScenes().DontDestroyOnLoad(values);
    values.AddComponent<DialogBoxCreator>();
    auto& energy = values.CreateChild("Energy").AddComponent<EnergyProgress>();
    auto& kitchen = values.CreateChild("Kitchen").AddComponent<ActivityProgress>();
    // Created after kitchen, because its setup stores kitchen's address.
    auto& brushing = values.CreateChild("Brushing").AddComponent<ActivityProgress>([&](ActivityProgress& p) { p.energyActivity = &kitchen; });
    t.Step();
    struct Case {
        float energy;
        bool dialog;
    };
    // The limit includes 0.2 itself: at 0.2 the dialog opens and nothing loads, while at 0.21 the
    // load starts without a dialog.
    for (const Case c : {Case{0.2f, true}, Case{0.21f, false}}) {
        SCOPED_TRACE(c.energy);
        // Drops the dialog event of the case before, which would otherwise be counted in this one.
        t.trace.clear();
        // A load still marked as running would block the next one, so each case starts with the
        // mark off.
        manager->isLoading = false;
        energy.SetVal(c.energy);
        manager->OpenActivity(&brushing, nullptr);
        EXPECT_EQ(t.Events("dialog_opened").size(), c.dialog ? 1u : 0u);
        // No frame has run since OpenActivity, so a load that was started is still under way and
        // the mark can be read.
        EXPECT_EQ(manager->isLoading, !c.dialog);
    }
}

#include <gtest/gtest.h>

#include "RoomItems.h"
#include "TestRuntime.h"
#include "engine/i18n/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/SharedLayer.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/common/PerformedItem.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/school/EnivromentSetter.h"
#include "game/scenes/school/SchoolScene.h"
#include "game/scenes/school/SchoolScenePlayer.h"
#include "game/world/TogglerObject.h"

namespace {

struct Classroom {
    explicit Classroom(const char* name, const char* language = "en")
        : name(name), t({.headless = true}, test::TestRuntime::DefaultOptions(), {1280, 720}) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        SchoolScene::RegisterRhyme(scenes);
        SchoolScene::RegisterActing(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        if (engine::Localization* texts = engine::Localization::Find()) texts->SetLanguage(language);
        for (const char* lesson : {"HumptyDumpty", "HickoryDock", "RobotAct", "HeroAct"}) engine::WalletStore::For(t.runtime).AddItem(lesson);
        scenes.LoadScene(name);
        Step(3);
        boy = SchoolScenePlayer::Instance();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / 60.0);
    }
    PerformedItem* Lesson(const std::string& id) { return test::ShopItem<PerformedItem>(t.Scene(), id); }
    void Start(const std::string& id) {
        boy->SetActivity(Lesson(id));
        boy->PlaySelectedActivity();
        Step(2);
    }
    template <class C>
    C* Find() {
        for (const auto& o : t.Scene().Objects())
            if (C* c = o->GetComponentInChildren<C>(true)) return c;
        return nullptr;
    }
    engine::Animator& Anim() { return *boy->PlayerAnimator.Get(); }
    std::string Voice() { return boy->PlayerSounds->Clip() ? boy->PlayerSounds->Clip()->Name() : ""; }

    const char* name;
    test::TestRuntime t;
    SchoolScenePlayer* boy = nullptr;
};

// Every lesson of each school starts with its own animation and its voiced clip; the running
// one is not restarted, another one takes over at once.
TEST(Classrooms, EachLessonStartsAndARunningOneIsNotRestarted) {
    struct Row {
        const char* school;
        std::vector<std::string> lessons;
    };
    for (const Row& row : {Row{SchoolScene::RHYME, {"TwinkleStar", "HumptyDumpty", "HickoryDock"}},
                           Row{SchoolScene::ACTING, {"LionAct", "RobotAct", "HeroAct"}}}) {
        SCOPED_TRACE(row.school);
        Classroom c(row.school);
        ASSERT_NE(c.boy, nullptr);
        for (const std::string& lesson : row.lessons) {
            SCOPED_TRACE(lesson);
            c.Start(lesson);
            EXPECT_EQ(c.Anim().CurrentStateName(), lesson);
            EXPECT_EQ(c.Voice(), lesson + "_en");
            EXPECT_TRUE(c.boy->PlayerSounds->IsPlaying());
            c.Step(30);
            const float at = c.Anim().NormalizedTime();
            const int samples = c.boy->PlayerSounds->TimeSamples();
            c.Start(lesson);
            EXPECT_GT(c.Anim().NormalizedTime(), at) << "not restarted";
            EXPECT_GT(c.boy->PlayerSounds->TimeSamples(), samples) << "nor its words";
        }
    }
}

// A lesson lasts as long as its words and fills a third of the bar when it ends.
TEST(Classrooms, AWholeLessonFillsAThird) {
    Classroom c(SchoolScene::ACTING);
    FillProgress* progress = c.t.runtime.Get<IActivitiesPanel>()->GetActivityProgress(SchoolScene::ACTING);
    c.Start("LionAct");
    const float words = c.boy->PlayerSounds->Clip()->Length();
    c.Step(static_cast<int>(60.0f * words) - 10);
    EXPECT_EQ(progress->GetVal(), 0.0f) << "still speaking";
    EXPECT_EQ(c.Anim().CurrentStateName(), "LionAct");
    c.Step(120);
    EXPECT_NEAR(progress->GetVal(), 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(c.Anim().CurrentStateName(), "Idle");
}

// A lesson not owned is not played (it is offered for coins); a lesson of another shelf than
// the one in the showcase is ignored.
TEST(Classrooms, ALessonNotOwnedOrOfAnotherShelfIsNotPlayed) {
    Classroom c(SchoolScene::RHYME);
    engine::WalletStore::For(c.t.runtime).RemoveItem("HickoryDock");
    c.Start("HickoryDock");
    EXPECT_EQ(c.Anim().CurrentStateName(), "Idle");
    PerformedItem& stranger = c.t.Create("Elsewhere").AddComponent<PerformedItem>([](PerformedItem& p) { p.Name = "TwinkleStar"; });
    c.boy->SetActivity(&stranger);
    c.boy->PlaySelectedActivity();
    c.Step(2);
    EXPECT_EQ(c.Anim().CurrentStateName(), "Idle");
    EXPECT_EQ(c.t.Events("anim_trigger").size(), 0u);
}

// The rhymes are said in the language of the texts.
TEST(Classrooms, TheRhymesAreSaidInTheLanguageOfTheTexts) {
    Classroom c(SchoolScene::RHYME, "es");
    c.Start("TwinkleStar");
    EXPECT_EQ(c.Voice(), "TwinkleStar_es");
}

// The switch darkens the room, greys the lamp and puts its glow out; again, and it is all
// back. Leaving in the dark leaves no other room dark.
TEST(Classrooms, TheLightSwitchDarkensTheRoomAndTheNextRoomIsLit) {
    Classroom c(SchoolScene::RHYME);
    TogglerObject* light = c.Find<TogglerObject>();
    EnivromentSetter* room = c.Find<EnivromentSetter>();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), glm::vec4(1.0f));
    light->OnClick();
    c.Step();
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), room->OffColor);
    EXPECT_EQ(room->graphicElement->material.color, EnivromentSetter::GREY);
    EXPECT_FALSE(room->lights->ActiveSelf());
    light->OnClick();
    c.Step();
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), room->OnColor);
    EXPECT_EQ(room->graphicElement->material.color, glm::vec4(1.0f));
    EXPECT_TRUE(room->lights->ActiveSelf());
    light->OnClick();
    c.t.runtime.GetScenes().LoadScene(StartScene::NAME);
    c.Step(3);
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), glm::vec4(1.0f)) << "home is lit";
}

// Lifting the finger stops the look at once, wherever the eyes are.
TEST(Classrooms, LiftingTheFingerStopsTheLook) {
    Classroom c(SchoolScene::ACTING);
    c.boy->OnScreenTouchDown({0, 720, 0}, nullptr);
    c.Step(5);
    EXPECT_TRUE(c.Anim().GetBool("IsLooking"));
    EXPECT_LT(c.Anim().GetFloat("MouseX"), 0.0f);
    c.boy->OnScreenTouchUp({0, 720, 0});
    EXPECT_FALSE(c.Anim().GetBool("IsLooking"));
}

}  // namespace

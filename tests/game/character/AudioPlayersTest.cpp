/*
 * Exercises the scene, music and menu sound players with generated tones. The tests cover the pool
 * of emitters that grows with overlapping clips, the muting of registered outside sources, the
 * silencing of the music, and the pauses that follow menu sounds and level-ups. The home character
 * and the level logic are small doubles provided to the runtime, so a test can read the calls they
 * received or raise their event itself.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/audio/AudioTestTools.h"
#include "game/character/BGMAudioPlayer.h"
#include "game/character/MenuAudioPlayer.h"
#include "game/character/SceneAudioItems.h"
#include "game/character/SceneAudioPlayer.h"
#include "game/foundation/providers/ILevels.h"
#include "game/ui/flow/MySceneManager.h"

namespace {

// Makes a mono sine clip at 48 kHz. The length decides how long an emitter stays busy: 1 s gives
// 48000 samples, the 0.2 s click 9600.
std::shared_ptr<engine::AudioClip> Tone(const char* name, float seconds = 1.0f) {
    auto clip = engine::AudioClip::Create(name, static_cast<int>(48000 * seconds), 1, 48000);
    clip->SetData(audiotest::Sine(440.0f, 0.2f, 48000, clip->Samples()), 0);
    return clip;
}

// Writes down each pause request as clip name and extra time. It provides itself as IRepeaterPause
// on creation, so sounds played before that cannot reach it.
struct HomeCharacter : engine::Component, IRepeaterPause {
    std::vector<std::pair<std::string, float>> pauses;
    void OnCreate() override { GetRuntime().Provide<IRepeaterPause>(*this); }
    void DisableRepeaterTemporarily(std::shared_ptr<engine::AudioClip> clip, float extra) override {
        pauses.emplace_back(clip ? clip->Name() : "(none)", extra);
    }
};

struct Players : ::testing::Test {
    test::TestRuntime rt;
    // Emitters() also lists the external sources; only those the player made for itself are
    // counted here, each adding 1.
    std::size_t Pooled(const auto& player) const {
        std::size_t n = 0;
        for (const auto& e : player.Emitters()) n += !e.isExternal;
        return n;
    }
};

TEST_F(Players, PoolRestartsAPlayingClipAndGrowsOnlyForConcurrentOtherClips) {
    auto& scene = rt.Create("SceneSound").AddComponent<SceneAudioPlayer>();
    auto a = Tone("a"), b = Tone("b"), c = Tone("c");
    scene.PlayAudio(a, 0.0f);
    rt.Step(10);
    engine::AudioSource* first = scene.Emitters()[0].source.Get();
    // Playback must have moved on by now, or the position 0 checked below would not prove a
    // restart.
    ASSERT_GT(first->TimeSamples(), 0);
    scene.PlayAudio(a, 0.0f);
    EXPECT_EQ(Pooled(scene), 1u);
    EXPECT_EQ(first->TimeSamples(), 0) << "a second click restarts the first";
    // No frame runs between these calls, so a is still playing when b asks for an emitter, and
    // both are when c does.
    scene.PlayAudio(b, 0.0f);
    EXPECT_EQ(Pooled(scene), 2u);
    scene.PlayAudio(c, 0.0f);
    EXPECT_EQ(Pooled(scene), 3u);
    // Longer than the 1 s tones, so all three emitters have finished.
    rt.StepSeconds(1.1);
    scene.PlayAudio(c, 0.0f);
    EXPECT_EQ(Pooled(scene), 3u) << "finished emitters are reused";
    scene.PlayAudio(nullptr, 0.0f);
    // The five events are the plays of a, a, b, c and c; the call with a null clip logs nothing.
    EXPECT_EQ(rt.Events("sound_played").size(), 5u);
    EXPECT_EQ(rt.Events("sound_played")[0]["player"], "Scene");
    EXPECT_EQ(rt.Events("sound_played")[0]["clip"], "a");
}

TEST_F(Players, PausingMutesRegisteredSceneSoundsUntilUnpaused) {
    auto& player = rt.Create("SceneSound").AddComponent<SceneAudioPlayer>();
    auto& room = rt.Create("Room");
    auto& tap = room.AddComponent<engine::AudioSource>();
    auto& fan = room.AddComponent<engine::AudioSource>();
    auto& late = room.AddComponent<engine::AudioSource>();
    // The null entry is dropped, which is why two emitters are expected and not three.
    room.AddComponent<SceneAudioItems>([&](SceneAudioItems& items) { items.ExternalSounds = {&tap, &fan, nullptr}; });
    ASSERT_EQ(player.Emitters().size(), 2u);
    player.IsPaused(true);
    EXPECT_TRUE(tap.Mute() && fan.Mute());
    engine::AudioSource* lateOne[] = {&late};
    player.AddExternalSources(lateOne);
    EXPECT_FALSE(late.Mute()) << "registered after the mute: stays audible until the next change";
    player.IsPaused(false);
    EXPECT_FALSE(tap.Mute() || fan.Mute() || late.Mute());
    // Played while unpaused, so the new pooled emitter starts audible; the pause that follows must
    // mute it along with the external sources.
    player.PlayAudio(Tone("clap"), 0.0f);
    player.IsPaused(true);
    EXPECT_TRUE(player.Emitters().back().source->Mute());

    engine::AudioSource* stranger[] = {&room.AddComponent<engine::AudioSource>()};
    // The list now holds tap, fan, late and the pooled emitter of the clap. Removing a source that
    // was never registered leaves all 4, removing late leaves 3.
    player.RemoveExternalSources(stranger);
    EXPECT_EQ(player.Emitters().size(), 4u);
    player.RemoveExternalSources(lateOne);
    EXPECT_EQ(player.Emitters().size(), 3u);
}

TEST_F(Players, PlayBGMWithoutAClipSilencesTheMusic) {
    auto& bgm = rt.Create("Music").AddComponent<BGMAudioPlayer>();
    rt.Step();
    bgm.PlayBGM(Tone("bgm", 2.0f), 0.1f);
    rt.Step(5);
    EXPECT_TRUE(bgm.Emitter().IsPlaying());
    EXPECT_TRUE(bgm.Emitter().Loop());
    EXPECT_FLOAT_EQ(bgm.Emitter().Volume(), 0.1f);
    bgm.PlayBGM(nullptr, 0.1f);
    rt.Step();
    EXPECT_FALSE(bgm.Emitter().IsPlaying());
    bgm.IsPaused(true);
    EXPECT_TRUE(bgm.Emitter().Mute()) << "the music emitter counts as the player's own external source";
}

TEST_F(Players, MenuSoundsPauseTheRepeaterOfTheHomeCharacter) {
    auto& menu = rt.Create("Menu").AddComponent<MenuAudioPlayer>([](MenuAudioPlayer& m) { m.btnClick = Tone("click", 0.2f); });
    rt.Step();
    menu.PlayBtnAudio();
    auto& boy = rt.Create("Boy").AddComponent<HomeCharacter>();
    EXPECT_TRUE(boy.pauses.empty()) << "not in the home scene yet";
    // Raised by hand in place of a real scene load; from here on menu sounds reach the home
    // character.
    MySceneManager::StartScene().Raise();
    menu.PlayBtnAudio();
    ASSERT_EQ(boy.pauses.size(), 1u);
    EXPECT_EQ(boy.pauses[0].first, "click");
    EXPECT_FLOAT_EQ(boy.pauses[0].second, 0.1f);
    EXPECT_FLOAT_EQ(menu.Emitters()[0].source->Volume(), 0.3f);
    menu.PlayCoinAudio();  // no clip set: nothing plays, yet the repeater still pauses its shortest while
    ASSERT_EQ(boy.pauses.size(), 2u);
    EXPECT_EQ(boy.pauses[1].first, "(none)");
    EXPECT_EQ(menu.Emitters().size(), 1u) << "no emitter for a missing clip";
}

}  // namespace

namespace {
// Level logic cut down to its event: the test raises level-ups itself, and the level stays 1.
struct LateLevels : engine::Object, ILevels {
    engine::Event<int, bool> levelUp;
    engine::Event<int, bool>& OnLevelUp() override { return levelUp; }
    void ShowStatusPanel(bool) override {}
    int PlayerLevel() const override { return 1; }
};
}  // namespace

TEST_F(Players, SceneSoundsPauseOnALevelUpFromALevelLogicThatCameLater) {
    auto& player = rt.Create("SceneSound").AddComponent<SceneAudioPlayer>();
    rt.Step();
    LateLevels levels;
    rt.runtime.Provide<ILevels>(levels);
    // The player has already had its first frame when the levels are provided; this one lets it
    // find them and subscribe before the event is raised.
    rt.Step();
    levels.levelUp.Raise(2, false);
    EXPECT_FALSE(player.IsPaused()) << "the announcement at start";
    // Same level as before, only the flag differs: true marks a real level-up, and that one
    // pauses.
    levels.levelUp.Raise(2, true);
    EXPECT_TRUE(player.IsPaused());
}

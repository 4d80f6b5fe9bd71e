/*
 * Checks sound effects and music by the state of the audio sources, the levels of the mixer and
 * the samples in the sound files. The effects tests run on the manager container; the music tests
 * add a music manager, which is added again after a scene load. Seconds moves the game on, so a
 * clip's place or a fade's volume shows what happened in between. Within a test, one step often
 * starts from the clip, place or volume that the step before it left, so their order matters.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/audio/audio_listener.h"
#include "engine/audio/ogg_reader.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/platform/files.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/events/game_event_mgr.h"
#include "game/shell/settings/settings_manager.h"
#include "support/world_test.h"

namespace {

using namespace game;

class Sounds : public WorldTest {
protected:
    Sounds() {
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        Frames();
    }

    void LoadEmptyScene(const std::string& name, LoadMode mode = LoadMode::Single) {
        AddFile("scenes/nothing", "return {}");
        Content& content = Service<Content>();
        // An unknown name is registered first. A known one already has its file, which is then
        // covered by an empty one, so either way the scene that loads has nothing in it.
        if (!Scenes::Exists(name)) content.AddScene(name, "scenes/nothing");
        AddFile(content.SceneFiles().at(name), "return {}");
        Scenes::Load(name, mode);
        Frames();
    }

    static AudioSource& SourceOf(const char* object) {
        return *FindObject(object)->GetComponent<AudioSource>();
    }
    static float EffectsLevel() { return Service<AudioMixer>().Level(MixerGroup::SE); }
    static size_t PooledInUse() {
        return std::ranges::count_if(FindObjectsOfType<AudioSource>(), [](const auto& source) {
            return source->Owner().Name() == "Sound Effect";
        });
    }
};

TEST_F(Sounds, TheListHasItsOwnShortClipForEveryPosition) {
    const auto& list = DataAssetManager::EffectData().SFXList;
    ASSERT_EQ(std::ssize(list), Sfx::Count);
    std::set<std::string> files;
    for (const Asset<AudioClip>& clip : list) {
        EXPECT_TRUE(clip->Length() > 0.03f && clip->Length() < 5) << clip.Path();
        // insert reports false for a file that is already in the set, so two positions cannot
        // share one.
        EXPECT_TRUE(files.insert(clip->File()).second) << clip.Path();
    }
}

/// Decibels of full scale, over `seconds` from `from`.
float LevelOf(OggReader& clip, float from, float seconds) {
    clip.Seek(RoundToInt(from * static_cast<float>(clip.Rate())));
    const std::vector<int16_t> samples = clip.Read(RoundToInt(seconds * static_cast<float>(clip.Rate())));
    // The tiny start keeps the logarithm finite for silence. The samples are squared, hence 10 and
    // not 20 below: a steady half of full scale gives 0.25, about -6 decibels.
    double energy = 1e-15;
    for (const int16_t sample : samples) energy += std::pow(sample / 32768.0, 2);
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
}

// A loop is made by fading its start in under what follows its end. Should the two not add up to the level
// throughout, every pass starts with a swell, which a motor heard for a minute makes a throb.
TEST_F(Sounds, NoMotorLoopSwellsWhereItStartsOver) {
    constexpr float kSeam = 0.2f;  // seconds of the fade
    int loops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(InstallFolder() + "/sound/vehicles")) {
        const std::string name = entry.path().stem().string();
        if (!name.ends_with("_load") && !name.ends_with("_coast")) continue;
        OggReader clip(entry.path().string());
        ASSERT_TRUE(clip.IsOpen()) << name;
        const float length = static_cast<float>(clip.Frames()) / static_cast<float>(clip.Rate());
        // The seam has to stay less than 1 decibel above the rest of the loop.
        EXPECT_LT(LevelOf(clip, 0, kSeam), LevelOf(clip, kSeam, length - kSeam) + 1) << name;
        ++loops;
    }
    // Without this count the test would pass even if no file name matched.
    EXPECT_EQ(loops, 12);
}

TEST_F(Sounds, ASoundGoesToTheSharedTheSoftOrAPooledSource) {
    // Count is one past the last valid number. It, -1 and an empty clip are ignored, which the
    // silent shared source shows before the first valid effect.
    SoundManager::PlaySound(Sfx::Count);
    SoundManager::PlaySound(-1);
    SoundManager::PlaySound_OneShot({});
    SoundManager::PlaySound_Soft(Sfx::Hop);
    EXPECT_FALSE(SourceOf("OneShot").IsPlaying());
    EXPECT_TRUE(SourceOf("OneShot Soft").IsPlaying());
    SoundManager::PlaySound(Sfx::Hop);
    EXPECT_TRUE(SourceOf("OneShot").IsPlaying());
    EXPECT_EQ(PooledInUse(), 0u);

    for (int i = 0; i < 30; ++i) SoundManager::PlaySound_PitchRandom(Sfx::Hop, 20, {3, 0, 0});
    // Of thirty sounds asked for at once, twenty have a source. A second later they have all given
    // it back.
    EXPECT_EQ(PooledInUse(), 20u);
    EXPECT_EQ(FindObject("Sound Effect")->Position(), Vec3(3, 0, 0));
    EXPECT_NE(SourceOf("Sound Effect").pitch, 1);
    EXPECT_NEAR(SourceOf("Sound Effect").pitch, 1, 0.2f);
    Seconds(1);
    EXPECT_EQ(PooledInUse(), 0u);
}

TEST_F(Sounds, VolumesBecomeLevelsAndAPauseSilencesOnlyTheEffects) {
    // The level is 20 times the volume minus 20, so 0.1 gives -18 and 0.5 gives -10. At 0.05 that
    // would be -19, but so low a volume is cut to -80. The last pair leaves -10, the level that
    // has to return after the pause.
    for (const auto& [volume, level] : {std::pair{1.0f, 0}, {0.05f, -80}, {0.1f, -18}, {0.5f, -10}}) {
        SoundManager::VolumeChange("SE", volume);
        EXPECT_FLOAT_EQ(EffectsLevel(), level) << volume;
    }
    SoundManager::VolumeChange("SE_Timeline", 0.75f);
    Time::SetScale(0);
    Frames();
    EXPECT_EQ(EffectsLevel(), -80);
    EXPECT_EQ(Service<AudioMixer>().Level(MixerGroup::SE_Timeline), -5);
    Time::SetScale(1);
    Frames();
    EXPECT_EQ(EffectsLevel(), -10);
}

TEST_F(Sounds, ASceneChangeIsSilentAndEndsAtThePlayersMasterVolume) {
    SettingsManager::DSettings()->Volume = 0.3f;
    SoundManager::SceneLoadStart();
    LoadEmptyScene("Overlay", LoadMode::Additive);
    // An additive load does not end the scene change, so silence lasts until the single load
    // brings the player's volume back.
    EXPECT_EQ(AudioListener::Volume(), 0);
    LoadEmptyScene("Next");
    EXPECT_EQ(AudioListener::Volume(), 0.3f);
}

TEST_F(Sounds, TheGlobalPauseHoldsTheListedSources) {
    // The first entry of the list is empty and has to be passed over.
    Spawn(R"(object "Radio" {
        AudioSource { "sound/music/juke" }, PitchRandomizer { playOnAwake = true },
        SoundPauseComponents { CAudiosources = { false, ref "." } } })");
    Frames();
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
    Seconds(1);
    EXPECT_LT(SourceOf("Radio").Time(), 0.05f);
    GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
    Seconds(1);
    EXPECT_NEAR(SourceOf("Radio").Time(), 1, 0.05f);
}

class Music : public Sounds {
protected:
    Music() { AddManager(); }

    void AddManager() {
        Spawn(R"(prefab "prefabs/shell/bgm_manager" {})");
        BGMManager::InitBGM_Normal();
    }

    static AudioSource& Source() { return SourceOf("BGMManager"); }
    static std::string Playing() {
        const std::string& path = Source().Clip().Path();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // returned.
        return Source().IsPlaying() ? path.substr(path.rfind('/') + 1) : "";
    }
};

TEST_F(Music, EachLevelHasItsMusicAndOnlyAPausedClipRestarts) {
    int changes = 0;
    BGMManager::Instance()->BGMChanged.Add(Source(), [&] { ++changes; });
    using enum DisasterLevel;
    for (const auto& [level, name] : {std::pair{E, "level_e"},
                                      {D, "level_d"},
                                      {C, "level_c"},
                                      {B, "level_b"},
                                      {A, "level_a"},
                                      {S, "level_a"},
                                      {A, "level_a"}}) {
        BGMManager::PlayBGM(level);
        EXPECT_EQ(Playing(), name);
        Seconds(1);
    }
    // Seven calls make five changes, since A and S share a clip that simply plays on.
    EXPECT_EQ(changes, 5);

    BGMManager::StopBGM();
    Seconds(1);
    BGMManager::ResumeBGM();
    // The clip ran for one second each under A, S and A, and the second spent stopped does not
    // count. ResumeBGM goes on from there, whereas PlayBGM after a stop starts the same clip at 0.
    EXPECT_NEAR(Source().Time(), 3, 0.05f);
    BGMManager::StopBGM();
    BGMManager::PlayBGM(A);
    EXPECT_EQ(Playing(), "level_a");
    EXPECT_EQ(Source().Time(), 0);

    BGMManager::PlayInDead();
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(SourceOf("OneShot").IsPlaying());
}

TEST_F(Music, TheJukeboxAndTheExtraBattlesStandInForTheNormalMusic) {
    BGMManager::PlayJuke();
    BGMManager::PlayBGM(DisasterLevel::D);
    BGMManager::PlayBGM(DisasterLevel::E);
    // While the jukebox plays, a requested level is only remembered, and the latest one, here E,
    // starts when the jukebox stops.
    EXPECT_EQ(Playing(), "juke");
    BGMManager::StopJuke();
    EXPECT_EQ(Playing(), "level_e");
    BGMManager::PlayJuke();
    BGMManager::PlayBGM(DisasterLevel::D);
    BGMManager::StopJuke();
    EXPECT_EQ(Playing(), "level_d");

    Seconds(1);
    BGMManager::PlayDLC(false, false);
    Seconds(2);
    BGMManager::PlayDLC(true, false);
    // The second call keeps the place that the first had reached instead of starting over.
    EXPECT_NEAR(Source().Time(), 2, 0.05f);
    BGMManager::PlayBGM_KOALA();
    BGMManager::PlayBGM_KOALA_DIED();
    EXPECT_EQ(Playing(), "extra_2");
    BGMManager::StopDLC();
    EXPECT_FALSE(BGMManager::IsNormalBGM_DLC());
    // The normal music comes back with level E, not with the D that played before the extra
    // battles.
    EXPECT_EQ(Playing(), "level_e");
}

TEST_F(Music, TheBossDeerSkipsItsEntranceAndHandsItsPlaceOn) {
    BGMManager::PlayBGM_BossDeer();
    Seconds(1);
    BGMManager::PlayBGM_BossDeer_Skip();
    Seconds(1);
    BGMManager::PlayBGM_BossDeer2(false);
    EXPECT_EQ(Playing(), "boss_deer_2");
    // One second after the skip the place is 24, so the skip itself leads to 23. The second clip
    // takes over at the same place, which works because the two have equal lengths, as checked
    // below.
    EXPECT_NEAR(Source().Time(), 24, 0.05f);

    const BGM& music = BGMManager::BGM();
    EXPECT_EQ(music.BGM_BossDeer->Length(), music.BGM_BossDeer_2->Length());
    EXPECT_EQ(music.BGM_DLC->Length(), music.BGM_DLC_2->Length());
}

TEST_F(Music, TheCreditsMusicDependsOnTheScene) {
    for (const auto& [scene, name] : {std::pair{"Hospital", "boss_deer_2"},
                                      {"Credits", "juke"},
                                      {"City Future BossDeer 2", "suspense"},
                                      {"Elsewhere", ""}}) {
        LoadEmptyScene(scene);
        BGMManager::PlayJuke();  // no manager yet, so nothing
        AddManager();
        BGMManager::PlayBGM_Credits();
        EXPECT_EQ(Playing(), name) << scene;
    }
}

TEST_F(Music, OnlyChaseMusicFadesAndOnlyTheLastFadeRunsInAPause) {
    const float base = Source().volume;
    BGMManager& manager = *BGMManager::Instance();
    BGMManager::PlayBGM(DisasterLevel::E);
    manager.ChangeBGMVolume_Silent();
    Seconds(1.1f);
    // Level E is not chase music, so its fade never starts. That of level C is down to 0.03 within
    // 1.1 seconds.
    EXPECT_EQ(Source().volume, base);

    BGMManager::PlayBGM(DisasterLevel::C);
    manager.ChangeBGMVolume_Silent();
    Seconds(1.1f);
    EXPECT_EQ(Source().volume, 0.03f);

    manager.ChangeBGMVolume_Original();
    manager.ChangeBGMVolume_Silent();
    Seconds(0.5f);
    // New music ends the running fade and goes back to the base volume.
    BGMManager::PlayBGM_BossDog();
    Seconds(1);
    EXPECT_EQ(Source().volume, base) << "the old fade went on into the new music";

    BGMManager::PlayBGM(DisasterLevel::C);
    Time::SetScale(0);
    manager.ChangeBGMVolume_Silent();
    Seconds(1);
    // This fade stands still at a time scale of 0, while the one to zero runs on and ends within
    // 3.1 seconds.
    EXPECT_EQ(Source().volume, base);
    BGMManager::ChangeBGMVolume_Zero();
    Seconds(3.1f);
    EXPECT_EQ(Source().volume, 0);
}

}  // namespace

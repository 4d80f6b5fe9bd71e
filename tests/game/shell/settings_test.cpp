/*
 * Follows the settings record from the save file to its effect on language, sound, frame rate,
 * render scale and window. Boot restarts the world, spawns the manager container and gives the
 * live record, so a test changes settings by writing through that reference and keeps them with
 * SettingsManager::Save. The last three tests need no record and drive ScreenManager or the
 * camera's bars directly.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/graphics/camera.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/language/language_utility.h"
#include "game/shell/scenes/manager_container.h"
#include "game/shell/settings/screen_manager.h"
#include "game/shell/settings/settings_manager.h"
#include "support/world_test.h"

namespace game {
namespace {

class SettingsRecord : public WorldTest {
protected:
    // The reference belongs to the world of this boot. A test that boots again should take the new
    // one and leave the old one alone.
    Settings& Boot() {
        Restart();
        SpawnManagerContainer::LoadManagerContainer();
        Frames();
        return *SettingsManager::DSettings();
    }
    static std::string Language() { return Service<Localization>().CurrentLanguage(); }
};

TEST_F(SettingsRecord, AFirstRunIsChineseAndSavedChangesAreAppliedAtTheNext) {
    Settings& first = Boot();
    EXPECT_EQ(Language(), "简体中文");
    EXPECT_EQ(SettingsManager::GetCurrentResolutionPer(), "100%");
    EXPECT_EQ(Service<Screen>().targetFrameRate, 30);

    first.Language = 1;
    first.Volume = 0.25f;
    first.Volume_BGM = 0.5f;
    first.HighFPS = true;
    // Five steps from the 100% of a first run end at a render scale of 0.75.
    for (int i = 0; i < 5; ++i) SettingsManager::NextResolution();
    SettingsManager::Save();
    // The fields were only written into the record, so it is this second boot that shows they were
    // stored and are applied on loading.
    Boot();
    EXPECT_EQ(Language(), "日本語");
    EXPECT_EQ(AudioListener::Volume(), 0.25f);
    // The main volume reaches the listener unchanged, but the music volume is turned into a mixer
    // level: 0.5 gives -10 here, and full volume gives 0 in the test of damaged numbers.
    EXPECT_EQ(Service<AudioMixer>().Level(MixerGroup::BGM), -10);
    EXPECT_EQ(Service<Screen>().renderScale, 0.75f);
    EXPECT_EQ(Service<Screen>().targetFrameRate, 60);
}

TEST_F(SettingsRecord, ResetKeepsTheLanguageAndTheLowLoadMode) {
    Settings& settings = Boot();
    // Assigning the whole record puts the fields not named here at their defaults. Reset works on
    // this same record, so the reference shows its result. Language 0 is English and a first run
    // is Chinese, so English afterwards means that the choice was kept.
    settings = {.Inithialized = true, .CameraSpeed = 9, .Language = 0, .LowLoadMode = true};
    SettingsManager::Reset();
    EXPECT_EQ(settings.CameraSpeed, 5);
    EXPECT_TRUE(settings.LowLoadMode);
    EXPECT_EQ(Language(), "English");
}

TEST_F(SettingsRecord, SavedNumbersOutsideTheirRangesAreHeldToWhatThePanelOffers) {
    // The file must be there before Boot, which loads it. The huge numbers still fit a float, so
    // they test the ranges and not the parsing.
    ASSERT_TRUE(WriteFileAtomically(DataFolder() + "/save.json", R"({"SettingsKey": {"Inithialized": true,
        "Language": 40, "ResoIndex": 9, "Volume": 7, "Volume_BGM": 3e38, "Volume_SE": -1,
        "CameraDistance": 1e25, "CameraSpeed": -3}})"));
    const Settings& settings = Boot();
    // One message names all the fields that were corrected, in an order of its own and not in that
    // of the file.
    EXPECT_TRUE(
        Logged("the saved settings hold CameraSpeed, CameraDistance, Volume, Volume_BGM, Volume_SE, "
               "Language, ResoIndex out of range"));
    EXPECT_EQ(settings.CameraDistance, 5);
    // Numbers go to the nearer end of their range: a speed of -3 becomes 1, and the distance of
    // 1e25 above becomes 5.
    EXPECT_EQ(settings.CameraSpeed, 1);
    EXPECT_EQ(settings.Language, 3);
    EXPECT_EQ(settings.ResoIndex, 0);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(Service<AudioMixer>().Level(MixerGroup::BGM), 0);
    EXPECT_EQ(settings.Volume_SE, 0);
}

// The panel and the loader each have their own limits. If they drifted apart, a value picked on a
// slider could be changed at the next start. A new setting with a slider has to be added to this
// list by hand.
TEST_F(SettingsRecord, ThePanelsSlidersOfferTheRangesThatALoadedRecordIsHeldTo) {
    Boot();
    Spawn(R"(prefab "ui/settings_panel" {})");
    for (const SettingType type : {SettingType::CameraSpeed, SettingType::CameraDistance, SettingType::Volume,
                                   SettingType::Volume_BGM, SettingType::Volume_SE}) {
        const Ref<Object> row = FindObject(fmt::format("Rows/{}/Slider", EnumName(type)));
        ASSERT_TRUE(row) << EnumName(type);
        const auto [lowest, highest] = Settings::RangeOf(type);
        EXPECT_EQ(row->GetComponent<UISlider>()->minValue, lowest) << EnumName(type);
        EXPECT_EQ(row->GetComponent<UISlider>()->maxValue, highest) << EnumName(type);
    }
}

TEST_F(SettingsRecord, OnlyAPhoneIsHeldToFullScreen) {
    const Screen& screen = Service<Screen>();
    ScreenManager::Resize(false, 1024, 768);
    // The window is brought to 16:9: 640 * 16 / 9 = 1137.8, rounded to 1138.
    EXPECT_EQ(screen.windowSize, Vec2Int(1138, 640));
    EXPECT_FALSE(screen.fullScreen);
    Service<Environment>().machine.platform = Platform::Android;
    ScreenManager::FullScreen(false);
    EXPECT_TRUE(screen.fullScreen);
}

TEST_F(SettingsRecord, LeavingFullScreenGivesBackTheLastWindowIfItFits) {
    struct Case {
        Vec2Int lastWindow;
        Vec2Int window;
    };
    // On a display of 1920x1080 the small window comes back as it was. One as large as the
    // display, or larger, is replaced by three quarters of it: 1440x810.
    for (const auto& [lastWindow, window] :
         {Case{{1280, 720}, {1280, 720}}, Case{{1920, 1080}, {1440, 810}}, Case{{2560, 1440}, {1440, 810}}}) {
        Screen& screen = Service<Screen>();
        screen.displaySize = {1920, 1080};
        // The window's size has to be in place before full screen is entered, because the size is
        // overwritten with the display's just after.
        screen.size = screen.windowSize = lastWindow;
        ScreenManager::FullScreen(true);
        screen.size = screen.displaySize;  // as the window measures it
        ScreenManager::FullScreen(false);
        EXPECT_FALSE(screen.fullScreen);
        EXPECT_EQ(screen.windowSize, window) << lastWindow.x;
    }
}

TEST_F(SettingsRecord, ATallScreenGetsBarsAboveAndBelow) {
    Service<Screen>().size = {1080, 2400};
    const Object& camera = Spawn(R"(object "Camera" { Camera {}, CameraAspectComponents {} })");
    // The picture is held to 9:16: 1080 wide gives 1920 high, which is 0.8 of 2400. The 480 left
    // over are split into two bars of 0.1 each.
    EXPECT_EQ(camera.GetComponent<Camera>()->viewport, Vec4(0, 0.1f, 1, 0.8f));
}

}  // namespace
}  // namespace game

/*
 * Checks pausing, focus events, the configuration file, the opening of addresses and encodings
 * through the framework's static calls. Where a call reaches the machine, the test first puts its
 * own Java bridge or openAddress function into the Environment service, then looks at the result
 * and the log. TWAppState is a shared instance, fed by the application-wide pause and focus
 * notifications.
 */
#include "engine/platform/environment.h"
#include "game/shell/framework/framework_utils.h"
#include "game/shell/framework/tidewell_system.h"
#include "game/shell/framework/tw_app_state.h"
#include "game/shell/framework/tw_core_utils.h"
#include "support/world_test.h"

namespace game {
namespace {

using Framework = WorldTest;

// Stands for a Java side whose static calls, whatever their name, give the text in asset; the rest
// give empty values.
struct OneAssetPackage : JavaBridge {
    JavaObject New(const std::string&, const JavaArguments&) override { return {}; }
    JavaValue GetStatic(const std::string&, const std::string&) override { return JavaObject(); }
    JavaValue Get(const JavaObject&, const std::string&) override { return {}; }
    JavaValue Call(const JavaObject&, const std::string&, const JavaArguments&) override { return {}; }
    JavaValue CallStatic(const std::string&, const std::string&, const JavaArguments&) override {
        return asset;
    }

    std::string asset;
};

TEST_F(Framework, ASecondGlobalPauseKeepsTheFirstTimeScale) {
    Time::SetScale(0.5f);
    TidewellSystem::SetGamePauseActive(true);
    // Were the scale of 0 saved by this second pause, the resume would bring back 0 and not 0.5.
    TidewellSystem::SetGamePauseActive(true);
    EXPECT_EQ(Time::Scale(), 0);
    TidewellSystem::SetGamePauseActive(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Framework, FocusChangesRunTheirActionsOnlyWhilePaused) {
    std::string ran;
    const Ref<TWAppState> state = TWAppState::Instance();
    state->BindEvent_OnGameIsFocused([&] { ran += "replaced "; }, "back");
    state->BindEvent_OnGameIsFocused([&] { ran += "back "; }, "back");
    state->BindEvent_OnGameInBackgroud([&] { ran += "away "; }, "away");
    // Comes before any pause and so runs nothing; the same loss of focus after the pause adds
    // "away ", and the return adds "back " from the later of the two actions bound to that name.
    NotifyApplicationFocus(false);
    NotifyApplicationPause(true);
    NotifyApplicationFocus(false);
    NotifyApplicationFocus(true);
    state->UnBindEvent("back");
    NotifyApplicationFocus(true);
    EXPECT_EQ(ran, "away back ");
}

// A fault is warned of once, however often the file is read.
TEST_F(Framework, TheGameConfigurationIsReadAfreshAndFallsBackToItsDefaults) {
    const auto package = std::make_shared<OneAssetPackage>();
    Service<Environment>().machine.java = package;
    struct Case {
        const char* text;
        bool showContact;
        const char* warning;
    };
    // Byte order marks at either end are dropped, and an empty file is no fault. A value of the
    // wrong type gives way to the default: ShowVeskoAd is 0 in one text and still reads true.
    const Case cases[] = {
        {"\xEF\xBB\xBF{\"ShowContact\": true}\xEF\xBB\xBF", true, nullptr},
        {"", false, nullptr},
        {"{\"ShowContact\": true", false, "GameConf.json is not JSON"},
        {"[true]", false, "GameConf.json is not a JSON object"},
        {R"({"ShowContact": "yes", "ShowVeskoAd": 0, "ShowFcm": true})", false,
         R"(GameConf.json gives "ShowVeskoAd", "ShowContact" a value of the wrong type)"},
        {R"({"ShowContakt": true, "ShowExternalLinks": true})", false,
         R"(GameConf.json has "ShowContakt", which it does not know: the defaults stand in)"},
    };
    for (const auto& [text, showContact, warning] : cases) {
        package->asset = text;
        // The two reads below may add one line between them, and earlier cases have logged the
        // same name, so the count starts here.
        const size_t before = TimesLogged("GameConf.json");
        EXPECT_EQ(TWCoreUtils::GetGameConf().ShowContact, showContact) << text;
        EXPECT_TRUE(TWCoreUtils::GetGameConf().ShowVeskoAd);
        EXPECT_EQ(TimesLogged("GameConf.json"), before + (warning ? 1 : 0)) << text;
        EXPECT_TRUE(!warning || Logged(warning)) << text;
    }
    // The last text is still in place: its known field reads true though a misspelt one stands
    // beside it.
    EXPECT_TRUE(TWCoreUtils::GetGameConf().ShowExternalLinks);
}

TEST_F(Framework, TheDesktopGivesTheFallbacksAndStaysInsideItsContent) {
    EXPECT_EQ(TWCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_FALSE(TWCoreUtils::isValidPositionID());
    // With no Java side this call throws, while the calls above give a fallback.
    EXPECT_THROW(TWCoreUtils::IsAppOnDevice("a.b"), JavaFailure);
    EXPECT_NE(TWCoreUtils::ReadTextFileFromAssets("index.lua"), "");
    EXPECT_EQ(TWCoreUtils::ReadTextFileFromAssets("../CMakeLists.txt"), "");
}

TEST_F(Framework, OnlyWebAndMarketAddressesOpen) {
    std::vector<std::string> opened;
    Service<Environment>().machine.openAddress = [&](const std::string& address) {
        opened.push_back(address);
    };
    // An allowed scheme must stand at the start, and a line break spoils an address that starts
    // well.
    for (const char* address : {"file:///etc/passwd", "--help", "", "javascript:https://", "https://a\nb"}) {
        OpenUrl(address);
        ExpectError("refused");
    }
    const std::vector<std::string> allowed{"https://example.com/?a=$(b)", "market://details?id=a.b"};
    for (const std::string& address : allowed) OpenUrl(address);
    EXPECT_EQ(opened, allowed);
}

TEST_F(Framework, EncodingsMatchTheirStandards) {
    EXPECT_EQ(TWCoreUtils::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
    // Three bytes make four characters: one left-over byte ends in two = signs, two in one. The
    // last text is four bytes long and gives 8 characters.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"鹿!", "6bm/IQ=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Too short, padded too far, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Z!=="}) EXPECT_FALSE(FromBase64(text)) << text;

    const std::string packed =
        FrameworkUtils::JsonSerializeWithBase64(TWCoreUtils::GameConf{.ShowContact = true});
    EXPECT_TRUE(FrameworkUtils::JsonDeserializeWithBase64<TWCoreUtils::GameConf>(packed)->ShowContact);
}

}  // namespace
}  // namespace game

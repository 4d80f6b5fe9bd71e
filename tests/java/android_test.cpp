/*
 * Drives a headless game from outside and compares the text of the calls it makes with what each
 * test expects. Calls reach one record from two sides, the Java class probe.Phone and the
 * recording SDKs, and taking the record empties it, so a comparison covers only what happened
 * since the last one. Messages travel the other way with Send and are acted on when a frame runs.
 * The tests also share the captured log lines and a string of advert outcomes.
 */
#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/content/scenes.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/publisher/ads/tidewell_ad_mgr.h"
#include "game/publisher/ads/tw_ad_sdk.h"
#include "game/publisher/analytics/tidewell_tracker_mgr.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/framework/tw_core_utils.h"
#include "java/java_machine.h"
#include "support/recording_sdks.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using namespace TWCoreUtils;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// The whole game on Android, over a Java side that records its calls along with the outside services'.
class Android : public testing::Test {
protected:
    // The Java side must be started before the game is built, because the game already calls into
    // it while it is constructed and loads its first scene.
    void SetUp() override {
        Phone("start", {folder.Path()});
        // The SDKs write into the Java side's own record, so calls from both sides keep their true
        // order in one string.
        const auto record = [this](const std::string& line) { Phone("record", {line}); };
        game.emplace(app::LaunchOptions{.dataFolder = folder.Path(),
                                        .headless = true,
                                        .machine = {.platform = Platform::Android, .java = java},
                                        .sdks = RecordingSdks::Both(record)});
        // Stops at the title scene, or after 600 frames (ten seconds of game time), so that a
        // start that hangs fails in the tests instead of looping for ever.
        for (int frame = 0; frame < 600 && Scenes::ActiveName() != "Title"; ++frame) Frames();
        Frames(10);
        // Taking the calls here leaves the record empty for the body of each test.
        startUp = Calls();
    }

    JavaValue Phone(const char* method, const JavaArguments& arguments = {}) {
        return java->CallStatic("probe.Phone", method, arguments);
    }
    std::string Calls() { return JavaAs<std::string>(Phone("takeCalls")); }
    void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) game->Frame(1.0f / 60, false);
    }
    void Send(const std::string& object, const std::string& action, const std::string& argument = "") {
        Phone("send", {object, action, argument});
    }
    // Sends an advert result to the SDK's receiver and runs the one frame in which the game's main
    // thread picks it up.
    void Tell(const std::string& result, const std::string& argument = "") {
        Send(TWADSDK::kReceiverName, result, argument);
        Frames();
    }
    static float MusicPitch() { return BGMManager::Instance()->GetComponent<AudioSource>()->pitch; }
    // The outcomes are appended as words, so a callback that runs twice shows up as a repeated
    // word.
    void ShowVideo() {
        GameAdManager::Instance()->ShowVideo([this] { outcomes += "reward "; },
                                             [this] { outcomes += "failure "; });
    }

    std::vector<std::string> lines;
    // Members are destroyed in reverse order, so the redirect outlives the game that logs through
    // it, and the list it fills outlives the redirect. Any error in the log fails the running
    // test.
    const LogRedirect redirect{[this](LogLevel level, const std::string& text) {
        lines.push_back(text);
        if (level == LogLevel::Error) ADD_FAILURE() << text;
    }};
    const TemporaryFolder folder{};
    const std::shared_ptr<JavaBridge> java = ConnectToJava();
    std::optional<app::Application> game;
    std::string startUp;
    std::string outcomes;
};

TEST_F(Android, StartUpMakesItsCallsInOrderAndOnlyOnce) {
    // These reads may come any number of times at the end. The rest of the pattern must match the
    // whole string, so a repeated or misplaced call elsewhere fails the test.
    const std::string reads = "(; (read GameConf.json|getFilesDir))*";
    EXPECT_THAT(startUp,
                testing::MatchesRegex("read TDConf.json; exceptions true; session app-1 渠道; getDeviceCRC; "
                                      "account androidC0FFEE anonymous; connect ..; (getFilesDir; )+"
                                      "initialize; setBannerLayoutGravity 87" +
                                      reads));
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    EXPECT_EQ(TidewellTrackerMgr::Instance()->GetChannelID(), "渠道");
    EXPECT_EQ(TidewellAdMgr::GetConfig()->GetAdConfigureID("Android.AppID"), "");
    // The identifier is handed to the session call above but must not appear in the log.
    EXPECT_THAT(lines, Each(Not(HasSubstr("app-1"))));
}

TEST_F(Android, AVideoPausesTheGameAndGrantsOnceWhenItIsClosed) {
    ShowVideo();
    EXPECT_EQ(Calls(), "isValidPositionID; showVideoAd");
    Send("TidewellAdMgr", "SEND_GAME_PAUSE");
    // No frame has run since Send, so time still goes at full speed. The first Tell below runs the
    // frame that takes the pause.
    EXPECT_EQ(Time::Scale(), 1) << "a message waits for the main thread";
    for (const char* result : {"onShowSuccessCallback", "onADClickCallback", "onADCompleteCallback"})
        Tell(result);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(MusicPitch(), 0) << "the music goes on under the advert";
    EXPECT_EQ(outcomes, "");

    Send("TidewellAdMgr", "SEND_GAME_LIVE");
    // Closing is what grants the reward. The second close and the late failure must add nothing to
    // the outcomes.
    for (const char* result : {"onADCloseCallback", "onADCloseCallback", "onShowFailedCallback"})
        Tell(result);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(MusicPitch(), 1);
    EXPECT_EQ(outcomes, "reward ");
    EXPECT_EQ(Calls(), "Show_Video");
    EXPECT_THAT(lines, Each(Not(HasSubstr("takes the message"))));
}

// The first result settles the video: the close that follows gives no reward, and the second
// failure is not reported again.
TEST_F(Android, AFailedVideoGrantsNothingEvenWhenItIsThenClosed) {
    ShowVideo();
    for (const char* result : {"onShowFailedCallback", "onADCloseCallback", "onShowFailedCallback"})
        Tell(result);
    EXPECT_EQ(outcomes, "failure ");
    EXPECT_EQ(Calls(), "isValidPositionID; showVideoAd");
}

TEST_F(Android, InterstitialsBannersAndEventsReachTheLibrary) {
    GameAdManager& ads = *GameAdManager::Instance();
    ads.ShowInterstitial();
    Tell("onADCloseCallback");
    EXPECT_EQ(Calls(), "showInterstitialAd; adevent inst ad_inst_show_success=1");

    // The values come out as one JSON object inside an array, with b ahead of 鹿 and the quotation
    // mark escaped. Passing no values gives an empty array.
    ads.ReportCustomEvent("a", AdEventValues{{"鹿", "\""}, {"b", "1"}});
    ads.ReportCustomEvent("c", std::nullopt);
    TidewellAdMgr::Instance()->GetBannerPlugin().SetBannerLayout(TidewellAdBannerGravity::TOP, 1, 1);
    EXPECT_EQ(
        Calls(),
        R"(reportCustomEvent a [{"b":"1","鹿":"\""}]; reportCustomEvent c []; setBannerLayoutGravity 48)");

    // The banner is still hidden after 115 frames, about 1.9 seconds, and is back by frame 130,
    // about 2.2 seconds.
    ads.HideBannerForSeconds(1);
    Frames(115);
    EXPECT_EQ(Calls(), "hideBannerAd");
    Frames(15);
    EXPECT_EQ(Calls(), "showBannerAd");

    struct Listener : ITWADSDKBannerCallback {
        void onBannerLoaded(const std::string& text) override { heard += "loaded " + text; }
        void onBannerShow(const std::string& text) override { heard += "show " + text; }
        void onBannerClose(const std::string& text) override { heard += "close " + text; }
        void onBannerError(const std::string& text) override { heard += "error " + text; }
        std::string heard;
    };
    const auto listener = std::make_shared<Listener>();
    // This comes before there is a listener and is not kept for it, so only one show is heard
    // below. The loaded news does not reach the listener either.
    Tell("onBannerShowCallback");
    TWADSDK::Instance()->SetBannerListener(listener);
    for (const char* news : {"Loaded", "Show", "Close", "Error"})
        Tell(fmt::format("onBanner{}Callback", news), "横幅 ");
    EXPECT_EQ(listener->heard, "show 横幅 close 横幅 error 横幅 ");
}

TEST_F(Android, TheUtilitiesGiveTheirResultsAndFallBackWhenJavaThrows) {
    // These calls swallow a Java failure and give a fallback, so the same line can be asked for
    // before and after the breakdown.
    const auto answers = [] {
        return fmt::format("{} {} {} [{}] [{}] {} {} {} {}", GetDeviceCRC(), GetAppName(), GetAppVersion(),
                           EncodeBase64("鹿!"), DecodeBase64("6bm/IQ=="), IsDebugVersion(),
                           isValidPositionID(), JoinQQGroup(), GetGameConf().ShowContact);
    };
    // These calls let a JavaFailure through to the caller. The list runs twice, first for its
    // results and then for its throws.
    const std::function<void()> unguarded[] = {[] { SocialShare("题", "文", "url", "a.jpg"); },
                                               [] { BroadcastCommand(7, "go"); },
                                               [] { ExecApplicationQuit(); },
                                               [] { EXPECT_TRUE(IsAppOnDevice("a.b")); },
                                               [] {
                                                   EXPECT_EQ(GetDataFromAssets("x"), (JavaBytes{0, 255}));
                                               },
                                               [] { EXPECT_EQ(GetDataFromAPK("y"), JavaBytes()); }};
    ShowAlertDialog("网络", "错误");
    for (const auto& call : unguarded) call();
    EXPECT_EQ(Calls(), "alert 网络 错误; share 【题】\n文 url a.jpg; broadcast 7 go; quit; has; x; y");
    // The four bytes of 鹿! encode as 6bm/ for the three of the character and IQ== for the last
    // one, which covers both the slash and the padding.
    EXPECT_EQ(answers(), "C0FFEE 长脖子鹿 1.2 [6bm/IQ==] [鹿!] true true true true");

    Phone("breakDown");
    EXPECT_EQ(answers(), "unknown unknown unknown [] [] false false false false");
    EXPECT_NO_THROW(ShowAlertDialog("网络", "错误"));
    // The throw leaves each lambda before any expectation inside it is checked, so the results
    // expected earlier do not matter here.
    for (const auto& call : unguarded) EXPECT_THROW(call(), JavaFailure);
    // The Java machine is shared by the whole process, so the broken state is ended here, before
    // the fixture destroys the game.
    Phone("start", {folder.Path()});
}

}  // namespace
}  // namespace game

/*
 * Runs the ad, analytics and channel services in a test world whose SDKs record the calls they
 * receive. Each call is appended to one string, which Sent hands over and empties, so an
 * expectation covers just the calls since the last one. Platform and network are fields of the
 * machine that a test sets after a restart and before the service reads them. Configuration comes
 * from files that a test writes into its data folder.
 */
#include <climits>

#include "engine/content/content.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/publisher/ads/tidewell_ad_mgr.h"
#include "game/publisher/analytics/tidewell_tracker_mgr.h"
#include "game/publisher/channel/vesko_rec.h"
#include "game/shell/framework/x_player_prefs.h"
#include "support/recording_sdks.h"
#include "support/world_test.h"

namespace game {
namespace {

constexpr const char* kChannel = R"(object "Channel" { VeskoRec {} })";

class Publisher : public WorldTest {
protected:
    void SetUp() override { Listen(); }
    void Listen() {
        Service<PublisherSdks>() =
            RecordingSdks::Both([this](const std::string& line) { sent += line + "; "; });
    }
    std::string Sent() { return std::exchange(sent, {}); }
    static Machine& ThisDevice() { return Service<Environment>().machine; }
    static AddonBroadcast& Trackers() { return TidewellTrackerMgr::Instance()->GetPlugin(); }

    void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(WriteFileAtomically(DataFolder() + "/" + path, text));
    }
    /// Starts again with no content but what the test has written.
    void RestartOnOwnContent() {
        Restart();
        // The prelude has to be read while the installed content is still in service, since the
        // content started below sees the data folder alone.
        Write("lib/prelude.lua", Service<Content>().ReadText("lib/prelude.lua").value());
        Write("tables/layers.lua", "return {}");
        StartService<Content>(std::vector{DataFolder()});
        Listen();
    }

    /// Gives the count that a start leaves in the preferences file, and whether it asked for a rating.
    std::pair<int, bool> StartAfter(int starts, bool online) {
        XPlayerPrefs::SetInt("APPSTART_TIMES", starts);
        Restart();
        ThisDevice().platform = Platform::Android;
        ThisDevice().networkReachable = online;
        bool asked = false;
        const LogRedirect watch([&](LogLevel, const std::string& line) { asked |= line == "Show RateApp"; });
        Spawn(kChannel);
        // Of two channels one has to go, or the start would be counted twice.
        Spawn(kChannel);
        // The count is still unchanged after 1.9 seconds and has to be stored by 2.1, because the
        // restart then ends the world and the result is read after it.
        Seconds(1.9f);
        EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), starts);
        Seconds(0.2f);
        EXPECT_EQ(FindObjectsOfType<VeskoRec>().size(), 1u);
        Restart();
        return {XPlayerPrefs::GetInt("APPSTART_TIMES"), asked};
    }

    std::string sent;
};

TEST_F(Publisher, StartsAreCountedToAHundredAndOnlyWithANetwork) {
    // The rating is asked for when the count becomes 6 or 7. Without a network a start is neither
    // counted nor asked about, and a count of 100 or more, INT_MAX included, ends as 100 instead
    // of overflowing.
    const std::tuple<int, bool, int, bool> cases[] = {
        {0, true, 1, false},    {4, true, 5, false},     {5, true, 6, true},
        {5, false, 5, false},   {6, true, 7, true},      {7, true, 8, false},
        {99, true, 100, false}, {100, true, 100, false}, {INT_MAX, true, 100, false}};
    for (const auto& [before, online, after, asked] : cases)
        EXPECT_EQ(StartAfter(before, online), std::pair(after, asked)) << before;
}

TEST_F(Publisher, OnlyALinkOtherThanTheLoopbackIsANetwork) {
    // The folder is laid out like /sys/class/net on Linux, where carrier holds 1 while a link is
    // up. It does not exist at the first check, which counts as no network. At the second, the
    // loopback is ruled out by its type and eth0 by its carrier of 0.
    const std::string interfaces = DataFolder() + "/net";
    EXPECT_FALSE(HasNetworkLink(interfaces));
    Write("net/lo/type", "772\n");
    Write("net/lo/carrier", "1\n");
    Write("net/eth0/type", "1\n");
    Write("net/eth0/carrier", "0\n");
    EXPECT_FALSE(HasNetworkLink(interfaces));
    Write("net/eth0/carrier", "1\n");
    EXPECT_TRUE(HasNetworkLink(interfaces));
}

TEST_F(Publisher, TheSecondReturnToTheForegroundIsLogged) {
    Spawn(kChannel);
    NotifyApplicationPause(true);
    NotifyApplicationFocus(true);
    EXPECT_FALSE(Logged("OnGameRefocused"));
    NotifyApplicationFocus(true);
    EXPECT_TRUE(Logged("OnGameRefocused"));
}

TEST_F(Publisher, TheDesktopGrantsAtOnceAndStartsNoSession) {
    GameAdManager& ads = *GameAdManager::Instance();
    ads.RequestAds();
    ExpectError("is not init");
    ads.ShowInterstitial();
    EXPECT_EQ(Sent(), "");

    Spawn(kChannel);
    int granted = 0;
    // On the desktop the reward is granted before ShowVideo returns, and no ad event is sent for
    // it: the line below is the connect of the channel's start.
    ads.ShowVideo([&] { ++granted; }, [] { ADD_FAILURE(); });
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Sent(), "connect []; ");
    ads.ShowInterstitial();
    EXPECT_EQ(Sent(), "adevent inst ad_inst_show_success=1; ");
    EXPECT_EQ(TidewellTrackerMgr::Instance()->GetChannelID(), "vesko8");

    XPlayerPrefs::SetInt("inst_interval", 1);
    EXPECT_FALSE(ads.CheckInterstitialTime());
    Seconds(1.1f);
    // A true answer starts the interval anew, so asking twice in a row gives true and then false.
    EXPECT_TRUE(ads.CheckInterstitialTime());
    EXPECT_FALSE(ads.CheckInterstitialTime());
}

TEST_F(Publisher, EachRoleGetsItsConfiguredPlugInExceptInTheEditor) {
    TidewellAdMgr& plugins = *TidewellAdMgr::Instance();
    const auto stubs = [&] {
        const auto isStub = &Object::IsA<TidewellAdPCStub>;
        return std::array{isStub(plugins.GetBannerPlugin()), isStub(plugins.GetInstPlugin()),
                          isStub(plugins.GetRewardPlugin())};
    };
    // Without a configuration each role falls back to the stub. With one, NONE keeps the stub for
    // the interstitial alone, and the editor overrides whatever is configured.
    EXPECT_EQ(stubs(), (std::array{true, true, true}));
    AddFile("TWAdConfigData", R"(return { AndroidInstPlatform = "NONE" })");
    EXPECT_EQ(stubs(), (std::array{false, true, false}));
    ThisDevice().platform = Platform::Editor;
    EXPECT_EQ(stubs(), (std::array{true, true, true}));
    // Nine requests leave three components, so plug-ins are reused rather than added at each
    // request.
    EXPECT_EQ(plugins.Owner().Components().size(), 3u);
}

TEST_F(Publisher, KeysComeFromTheirFilesAndStayOutOfTheLog) {
    // The rows run in order: the one without text needs a folder to which no file has been written
    // yet. A missing file means no connect at all, while an object without the key connects with a
    // placeholder.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, ""},
        {R"({"AnalyticsApiKey": "SECRET"})", "connect [SECRET]; "},
        {"{}", "connect [no-api-key]; "},
        {"SECRET", "connect []; "},
        {"{SECRET}", "connect []; "}};
    for (const auto& [text, connect] : cases) {
        if (text) Write("iOSConfig/TenjinConf.json", text);
        RestartOnOwnContent();
        TidewellTrackerMgr::Instance()->Init();
        EXPECT_EQ(Sent(), connect);
    }

    ScriptableTWADConfig config;
    // The second text lacks its closing quote and brace, so it is refused and the key loaded from
    // the first stays. Keys are found whatever their case.
    for (const char* text : {R"({"a.appkey": "SECRET"})", R"({"a.appkey": "SECRET)"}) {
        Write("AndroidConfig/TWADLocalData.json", text);
        config.LoadConfigureJson();
        EXPECT_EQ(config.GetAdConfigureID("A.AppKey"), "SECRET");
    }
    ExpectError("TWADLocalData");
    EXPECT_FALSE(Logged("SECRET"));
}

TEST_F(Publisher, AnAnalyticsConfigurationThatIsNotWholeIsWarnedOfByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"AnalyticsAppID": "A", "AnalyticsChannelID": "C"})", nullptr},
        {R"({"AnalyticsAppID": "A", "AnalyticsChannelID": "C")",
         "Load QConfigFile... failed: TDConf.json is not JSON"},
        {R"({"AnalyticsAppID": "A", "AnalyticsChannelID": 7})",
         R"(TDConf.json gives "AnalyticsChannelID" a value of the wrong type)"},
        {"", "TDConf.json is missing or empty"}};
    for (const auto& [text, warning] : cases) {
        Write("TDConf.json", text);
        RestartOnOwnContent();
        ThisDevice().platform = Platform::Android;
        // The log runs on through all rows, so each row compares the counts from before and after
        // Init.
        const size_t fine = TimesLogged("Load QConfigFile... ok");
        const size_t warned = TimesLogged("TDConf.json");
        TidewellTrackerMgr::Instance()->Init();
        // The attribution's file, which this folder lacks, is no trouble.
        EXPECT_EQ(TimesLogged("Load QConfigFile... ok"), fine + (warning ? 0 : 1)) << text;
        EXPECT_EQ(TimesLogged("TDConf.json"), warned + (warning ? 1 : 0)) << text;
        EXPECT_TRUE(!warning || Logged(warning)) << text;
        // One bad part voids the file: in the second row the channel C stands before the missing
        // brace, yet it is not taken.
        EXPECT_EQ(Trackers().GetChannelID(), warning ? "" : "C") << text;
    }
}

TEST_F(Publisher, AnOrderIsReportedPaidOnceAndOnlyFromAPhone) {
    const Purchase purchase{"o1", "hat", 9.99f, "CNY", "card"};
    // A request made on the desktop is not kept, so the success that follows on the phone has no
    // order to report.
    Trackers().OnRecordPurchaseRequest(purchase);
    ThisDevice().platform = Platform::IPhone;
    Trackers().OnRecordPurchaseSuccess(purchase);
    EXPECT_EQ(Sent(), "");

    Trackers().OnRecordPurchaseRequest(purchase);
    Trackers().OnRecordPurchaseSuccess(purchase);
    Trackers().OnRecordPurchaseSuccess(purchase);
    // The second success finds no open request, so paid appears once. The price goes out in
    // hundredths, 9.99 as 999.
    EXPECT_EQ(Sent(),
              "placed 0 o1 999 CNY: hat iap hat 999x1; iapevent hat 价格(元)=0~10 支付方式=card "
              "货币单位=CNY; paid 0 o1 card; ");

    // A bucket includes its lower bound and excludes its upper one: 499.99 is in 300~500, but 500
    // is in the next.
    const std::pair<float, std::string> buckets[] = {
        {10, "10~30"}, {499.99f, "300~500"}, {500, "500~1000"}, {999.99f, "500~1000"}, {1000, "1000以上"}};
    for (const auto& [price, bucket] : buckets) {
        Trackers().OnRecordPurchaseRequest({"o2", "hat", price});
        Trackers().OnRecordPurchaseSuccess({"o2", "hat", price});
        EXPECT_NE(Sent().find("=" + bucket + " "), std::string::npos) << price;
    }

    Trackers().SetChargeRecordEnabled(false);
    Trackers().OnRecordPurchaseRequest(purchase);
    // The switch silences purchases, not ads. A failed video is sent as a fail of 1, a failed
    // banner as a success of 0.
    Trackers().OnRecordAdEvent(ADAnalyticsType::VIDEO, false);
    Trackers().OnRecordAdEvent(ADAnalyticsType::BANNER, false);
    EXPECT_EQ(Sent(), "adevent video ad_video_show_fail=1; adevent banner ad_banner_show_success=0; ");
}

}  // namespace
}  // namespace game

/*
 * Turns the game's reports into calls on the analytics service. `Init` reads the configuration,
 * opens the session and registers the user, in that order. A purchase request caches its order by
 * ID, and a success with the same ID reports the payment once and empties the entry. Purchase
 * reports need the charge switch on and a phone.
 */
#include "game/publisher/analytics/tidewell_tracker_td.h"

#include "engine/platform/environment.h"
#include "game/shell/framework/tw_core_utils.h"

namespace game {
namespace {

int Hundredths(float price) {
    // Rounds, because a float price times 100 can fall just short of the whole number: 19.99 gives
    // 1999.
    return RoundToInt(price * 100);
}

const char* PriceBucket(int hundredths) {
    // The limits are in hundredths, ascending and not included in their range. So 999 falls in
    // "0~10", 1000 in "10~30", and 100000 passes them all to the last text.
    constexpr std::pair<int, const char*> kBelow[] = {
        {1000, "0~10"},     {3000, "10~30"},    {5000, "30~50"},     {10000, "50~100"},
        {30000, "100~300"}, {50000, "300~500"}, {100000, "500~1000"}};
    for (const auto& [limit, bucket] : kBelow) {
        if (hundredths < limit) return bucket;
    }
    return "1000以上";
}

void TrackAd(const char* label, const char* key, int value) {
    Analytics().TrackEvent("adevent", label, {{key, value}});
}

}  // namespace

void TidewellTrackerTD::Init() {
    // Off Android nothing is marked or read, so `mConfig` stays empty and `GetChannelID` gives the
    // default.
    if (m_bInitialized || Service<Environment>().machine.platform != Platform::Android) return;
    m_bInitialized = true;
    mConfig.emplace().ReadConfig(kAnalyticsConfigFile,
                                 TWCoreUtils::ReadTextFileFromAssets(kAnalyticsConfigFile));
    Analytics().SetExceptionReporting(true);
    Analytics().StartSession(mConfig->Config.AnalyticsAppID, mConfig->Config.AnalyticsChannelID);
    RecordUser();
    RecordServer(mConfig->Config.AnalyticsChannelID);
}

std::string TidewellTrackerTD::GetChannelID() const {
    return mConfig ? mConfig->Config.AnalyticsChannelID : TidewellTrackerTemplate::GetChannelID();
}

void TidewellTrackerTD::RecordUser() {
    // The orders are reported under this ID, which is "0" until this runs.
    userId = "android" + TWCoreUtils::GetDeviceCRC();
    Analytics().RegisterAnonymousAccount(userId, "anonymous");
}

bool TidewellTrackerTD::RecordsCharges() const {
    return enableChargeRecord && Service<Environment>().machine.IsPhone();
}

void TidewellTrackerTD::OnRecordPurchaseRequest(const Purchase& purchase) {
    if (!RecordsCharges()) return;
    // The order has one item with a count of 1, so its total equals the unit price.
    const int amount = Hundredths(purchase.price);
    const AnalyticsOrder::Item item{purchase.productId, "iap", purchase.productId, amount, 1};
    const AnalyticsOrder order{purchase.orderId, amount, purchase.currencyType, {item}};
    // A new request with a known ID replaces the entry, even a paid one, and it can then be paid
    // again.
    orderCache[purchase.orderId] = order;
    Analytics().OrderPlaced(userId, order);
    LogWarning("TD::OnRecordPurchaseRequest()");
}

void TidewellTrackerTD::OnRecordPurchaseSuccess(const Purchase& purchase) {
    if (!RecordsCharges()) return;
    const auto cached = orderCache.find(purchase.orderId);
    // A missing key means no request was recorded, an empty value that the order was already paid.
    // Both skip the reports.
    if (cached != orderCache.end() && cached->second) {
        Analytics().TrackEvent("iapevent", purchase.productId,
                               {{"价格(元)", PriceBucket(Hundredths(purchase.price))},
                                {"货币单位", purchase.currencyType},
                                {"支付方式", purchase.paymentMethod}});
        // Pays the order as it was requested, while the price range above comes from the purchase
        // passed in now.
        Analytics().OrderPaid(userId, purchase.paymentMethod, *cached->second);
        // Emptied after its last use, so a repeated success reports no second payment.
        cached->second.reset();
    }
    LogWarning("TD::OnRecordPurchaseSuccsee()");
}

// The cached order stays, so a later success with the same ID is still reported.
void TidewellTrackerTD::OnRecordPurchaseFail(const std::string&, const std::string&) {
    if (RecordsCharges()) LogWarning("TD::OnRecordPurchaseFail()");
}

void TidewellTrackerTD::OnRecordPurchaseSuccessOnly(const Purchase&) {
    if (RecordsCharges()) LogWarning("TD::OnRecordPurchaseSuccessOnly()");
}

void TidewellTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
    switch (adType) {
        case ADAnalyticsType::VIDEO:
            // A video puts its outcome in the key, the other kinds in the value: a failed video
            // sends "ad_video_show_fail" with 1, a failed interstitial "ad_inst_show_success" with
            // 0.
            return TrackAd("video", isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1);
        case ADAnalyticsType::INST: return TrackAd("inst", "ad_inst_show_success", isSuccess);
        case ADAnalyticsType::BANNER: return TrackAd("banner", "ad_banner_show_success", isSuccess);
    }
}

}  // namespace game

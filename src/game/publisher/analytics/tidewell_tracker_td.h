#pragma once

#include "game/publisher/analytics/sdks.h"
#include "game/publisher/analytics/tidewell_tracker_template.h"
#include "game/publisher/analytics/tracker_configs.h"

namespace game {

/// The analytics addon. It starts a session on Android only, and reports purchases on phones only.
class TidewellTrackerTD final : public TidewellTrackerTemplate {
public:
    void Init() override;
    std::string GetChannelID() const override;
    void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
    void RecordUser() override;
    void OnRecordPurchaseRequest(const Purchase& purchase) override;
    void OnRecordPurchaseSuccess(const Purchase& purchase) override;
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseSuccessOnly(const Purchase& purchase) override;
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
    void OnRecordEvent(const std::string& EventName) override { Analytics().TrackEvent(EventName); }

private:
    bool RecordsCharges() const;

    bool m_bInitialized = false;
    bool enableChargeRecord = true;
    std::optional<QTDConfig> mConfig;
    std::string userId = "0";
    std::map<std::string, std::optional<AnalyticsOrder>> orderCache;  // a paid order leaves its key behind
};

}  // namespace game

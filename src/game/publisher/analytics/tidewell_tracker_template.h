#pragma once

#include <string>

namespace game {

enum class ADAnalyticsType { BANNER, INST, VIDEO };

struct Purchase {
    std::string orderId;
    std::string productId;
    float price = 0;  // in the currency's unit
    std::string currencyType;
    std::string paymentMethod;
};

/// What can be reported to an outside service. An addon overrides what its service takes.
class TidewellTrackerTemplate {
public:
    virtual ~TidewellTrackerTemplate() = default;

    virtual void Init() {}
    virtual std::string GetChannelID() const { return "vesko8"; }
    virtual void SetChargeRecordEnabled(bool /*value*/) {}
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordPurchaseRequest(const Purchase&) {}
    virtual void OnRecordPurchaseSuccess(const Purchase&) {}
    virtual void OnRecordPurchaseFail(const std::string& /*orderId*/, const std::string& /*productId*/) {}
    virtual void OnRecordPurchaseSuccessOnly(const Purchase&) {}
    virtual void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool /*isSuccess*/) {}
    virtual void OnRecordEvent(const std::string& /*EventName*/) {}

protected:
    TidewellTrackerTemplate() = default;
};

}  // namespace game

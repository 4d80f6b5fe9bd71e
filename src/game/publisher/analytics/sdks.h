#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/service.h"

/// The two outside services, as the game sees them. These classes send nothing anywhere; a package that
/// has the services derives from them.
namespace game {

/// Money is in hundredths of the currency's unit.
struct AnalyticsOrder {
    struct Item {
        std::string itemId;
        std::string category;
        std::string name;
        int unitPrice = 0;
        int count = 0;
    };

    std::string orderId;
    int amount = 0;
    std::string currencyType;
    std::vector<Item> items;
};

class AnalyticsSdk {
public:
    using Parameters = std::map<std::string, std::variant<int, std::string>>;

    virtual ~AnalyticsSdk() = default;
    virtual void SetExceptionReporting(bool /*enabled*/) {}
    virtual void StartSession(const std::string& /*appId*/, const std::string& /*channelId*/) {}
    virtual void RegisterAnonymousAccount(const std::string& /*id*/, const std::string& /*name*/) {}
    virtual void TrackEvent(const std::string& /*name*/, const std::string& /*label*/ = {},
                            const Parameters& = {}) {}
    virtual void OrderPlaced(const std::string& /*account*/, const AnalyticsOrder&) {}
    virtual void OrderPaid(const std::string& /*account*/, const std::string& /*paymentMethod*/,
                           const AnalyticsOrder&) {}
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    /// Connects the service's instance for that key.
    virtual void Connect(const std::string& /*apiKey*/) {}
};

/// A service, handed in at launch.
struct PublisherSdks {
    std::shared_ptr<AnalyticsSdk> analytics = std::make_shared<AnalyticsSdk>();
    std::shared_ptr<AttributionSdk> attribution = std::make_shared<AttributionSdk>();
};

inline AnalyticsSdk& Analytics() {
    return *engine::Service<PublisherSdks>().analytics;
}

}  // namespace game

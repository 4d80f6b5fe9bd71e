/*
 * Turns each analytics or attribution call into one line of text for a callback, so a test can
 * check what would have been sent. A single object implements both interfaces, and Both puts it in
 * the two slots of PublisherSdks, so lines from either side reach the same callback in the order
 * of the calls.
 */
#pragma once

#include <fmt/core.h>

#include <functional>

#include "game/publisher/analytics/sdks.h"

/// Stands in for both outside services, and gives a line to `record` for each call.
class RecordingSdks : public game::AnalyticsSdk, public game::AttributionSdk {
public:
    using Text = const std::string&;
    using Record = std::function<void(Text)>;

    explicit RecordingSdks(Record record) : record(std::move(record)) {}

    static game::PublisherSdks Both(Record record) {
        const auto sdks = std::make_shared<RecordingSdks>(std::move(record));
        return {sdks, sdks};
    }

    void SetExceptionReporting(bool enabled) override { record(fmt::format("exceptions {}", enabled)); }
    void StartSession(Text appId, Text channelId) override { record("session " + appId + " " + channelId); }
    void RegisterAnonymousAccount(Text id, Text name) override { record("account " + id + " " + name); }
    void TrackEvent(Text name, Text label, const Parameters& parameters) override {
        // An event "buy" with label "gem" and a parameter n of 2 gives "buy gem n=2"; without a
        // label it is "buy n=2", with no double space.
        std::string line = label.empty() ? name : name + " " + label;
        for (const auto& [key, value] : parameters)
            line += " " + key + std::visit([](const auto& held) { return fmt::format("={}", held); }, value);
        record(line);
    }
    void OrderPlaced(Text account, const game::AnalyticsOrder& order) override {
        // Only the first item is logged, and an order with none throws std::out_of_range.
        const auto& [id, category, name, price, count] = order.items.at(0);
        record(fmt::format("placed {} {} {} {}: {} {} {} {}x{}", account, order.orderId, order.amount,
                           order.currencyType, id, category, name, price, count));
    }
    void OrderPaid(Text account, Text method, const game::AnalyticsOrder& order) override {
        record("paid " + account + " " + order.orderId + " " + method);
    }
    void Connect(Text apiKey) override { record("connect [" + apiKey + "]"); }

private:
    Record record;
};

/*
 * Sends every report on to a list of trackers that it owns, through one helper that takes the
 * method to call. It is a tracker itself, so it can be used wherever one is expected. The order of
 * registration is the order of delivery, and also decides whose channel is given.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/publisher/analytics/tidewell_tracker_template.h"

namespace game {

/// Passes each report to its addons in order. What one of them throws ends the round.
class AddonBroadcast final : public TidewellTrackerTemplate {
public:
    /// A type that is already there is not added again.
    template <class T>
    void RegisterAddon() {
        for (const auto& addon : addons) {
            // Compares exact types, so an addon derived from `T` does not count as `T`.
            if (const Addon& held = *addon; typeid(held) == typeid(T)) return;
        }
        // An addon registered after `Init` was passed on does not receive it.
        addons.push_back(std::make_unique<T>());
    }

    /// The first addon's.
    std::string GetChannelID() const override {
        // The qualified name calls the base version directly. An unqualified call would come back
        // here without end.
        return addons.empty() ? Addon::GetChannelID() : addons.front()->GetChannelID();
    }

    void Init() override { Tell(&Addon::Init); }
    void SetChargeRecordEnabled(bool value) override { Tell(&Addon::SetChargeRecordEnabled, value); }
    void RecordUser() override { Tell(&Addon::RecordUser); }
    void RecordServer(const std::string& serverName) override { Tell(&Addon::RecordServer, serverName); }
    void OnRecordPurchaseRequest(const Purchase& purchase) override {
        Tell(&Addon::OnRecordPurchaseRequest, purchase);
    }
    void OnRecordPurchaseSuccess(const Purchase& purchase) override {
        Tell(&Addon::OnRecordPurchaseSuccess, purchase);
    }
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override {
        Tell(&Addon::OnRecordPurchaseFail, orderId, productId);
    }
    void OnRecordPurchaseSuccessOnly(const Purchase& purchase) override {
        Tell(&Addon::OnRecordPurchaseSuccessOnly, purchase);
    }
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override {
        Tell(&Addon::OnRecordAdEvent, adType, isSuccess);
    }
    void OnRecordEvent(const std::string& EventName) override { Tell(&Addon::OnRecordEvent, EventName); }

private:
    using Addon = TidewellTrackerTemplate;

    // The method pointer still reaches each addon's override. Arguments are passed as constants,
    // so every addon sees the same values.
    template <class Report, class... Args>
    void Tell(Report report, const Args&... args) {
        for (const auto& addon : addons) (addon.get()->*report)(args...);
    }

    std::vector<std::unique_ptr<Addon>> addons;
};

}  // namespace game

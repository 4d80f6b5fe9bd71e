#pragma once

#include "game/shell/framework/framework_utils.h"

namespace game {

/// A tracker's settings, from a JSON text whose members are the fields of `File`.
template <class File>
struct TrackerConfig {
    using QConfigFile = File;

    void ReadConfig(const std::string& text) { Config = Load(text); }

    /// A text without braces, or a damaged one, leaves every field empty.
    static QConfigFile Load(const std::string& text) {
        const bool hasBraces = text.find('{') != text.npos && text.find('}') != text.npos;
        Log("{}", hasBraces ? "Load QConfigFile... ok" : "Load QConfigFile... failed");
        const QConfigFile empty{""};
        return hasBraces ? FrameworkUtils::JsonDeserialize<QConfigFile>(text).value_or(empty) : empty;
    }

    QConfigFile Config;
};

struct AnalyticsConfigFile {
    static void SavedFields(auto& f) {
        f.Field("AnalyticsAppID", &AnalyticsConfigFile::AnalyticsAppID);
        f.Field("AnalyticsChannelID", &AnalyticsConfigFile::AnalyticsChannelID);
    }

    std::string AnalyticsAppID;
    std::string AnalyticsChannelID;
};

struct AttributionConfigFile {
    static void SavedFields(auto& f) { f.Field("AnalyticsApiKey", &AttributionConfigFile::AnalyticsApiKey); }

    /// Never to be logged. The default is no valid key.
    std::string AnalyticsApiKey = "no-api-key";
};

using QTDConfig = TrackerConfig<AnalyticsConfigFile>;
using QTenjinConfig = TrackerConfig<AttributionConfigFile>;

}  // namespace game

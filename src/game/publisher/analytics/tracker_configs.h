#pragma once

#include "game/shell/framework/framework_utils.h"

namespace game {

/// A tracker's settings, from a JSON text whose members are the fields of `File`.
template <class File>
struct TrackerConfig {
    using QConfigFile = File;

    /// A fault in the text is warned of, naming the file.
    void ReadConfig(const std::string& fileName, const std::string& text) {
        const std::string fault = FrameworkUtils::ConfigurationFault<QConfigFile>(text);
        if (fault.empty()) {
            Log("Load QConfigFile... ok");
        } else {
            LogWarning("Load QConfigFile... failed: {} {}, and what it cannot give stays empty", fileName,
                       fault);
        }
        Config = Load(text);
    }

    /// A text that is not a JSON object leaves every field empty, and a member that does not fit its own.
    static QConfigFile Load(const std::string& text) {
        const auto parsed = ParseJson(FrameworkUtils::WithoutByteOrderMarks(text));
        return parsed && IsJsonObject(*parsed) ? FromStored(*parsed, QConfigFile()) : QConfigFile{""};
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

inline constexpr const char* kAnalyticsConfigFile = "TDConf.json";
inline constexpr const char* kAttributionConfigFile = "iOSConfig/TenjinConf.json";

using QTDConfig = TrackerConfig<AnalyticsConfigFile>;
using QTenjinConfig = TrackerConfig<AttributionConfigFile>;

}  // namespace game

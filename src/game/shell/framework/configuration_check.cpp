/*
 * Reads each configuration file as text, has it checked against the record type that it should
 * fill, and reports what does not fit.
 */
#include "game/shell/framework/configuration_check.h"

#include "engine/content/content.h"
#include "game/publisher/analytics/tracker_configs.h"
#include "game/shell/framework/tw_core_utils.h"

namespace game {
namespace {

enum class Presence { Required, Optional };

template <class T>
void Check(const char* fileName, Presence presence) {
    Content& content = Service<Content>();
    // A file that cannot be read becomes an empty text, so missing and blank files are treated
    // alike: an optional one passes, and a required one is reported as missing or empty.
    const std::string text = content.ReadText(fileName).value_or("");
    if (presence == Presence::Optional && FrameworkUtils::IsBlank(text)) return;
    const std::string fault = FrameworkUtils::ConfigurationFault<T>(text);
    if (!fault.empty()) content.Report(fmt::format("{} {}", fileName, fault));
}

}  // namespace

void CheckConfigurations() {
    Check<TWCoreUtils::GameConf>(TWCoreUtils::kGameConfFile, Presence::Optional);
    Check<AnalyticsConfigFile>(kAnalyticsConfigFile, Presence::Required);
    Check<AttributionConfigFile>(kAttributionConfigFile, Presence::Required);
}

}  // namespace game

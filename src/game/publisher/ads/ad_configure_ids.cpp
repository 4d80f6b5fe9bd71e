/*
 * Turns JSON text into a map of strings, all or nothing.
 */
#include "game/publisher/ads/ad_configure_ids.h"

#include <algorithm>

#include "game/shell/framework/framework_utils.h"

namespace game {

std::optional<std::map<std::string, std::string>> ReadAdConfigureIDs(std::string_view json) {
    const std::optional<Value> parsed = ParseJson(FrameworkUtils::WithoutByteOrderMarks(json));
    const auto isText = [](const Table::Entry& entry) { return entry.value.IsText(); };
    // The order matters: AsTable is reached only for a parsed object. One value that is not text
    // rejects everything, while an empty object gives an empty map.
    if (!parsed || !IsJsonObject(*parsed) || !std::ranges::all_of(parsed->AsTable().entries, isText))
        return std::nullopt;
    std::map<std::string, std::string> ids;
    for (const auto& [key, id] : parsed->AsTable().entries) ids[key] = id.Text();
    return ids;
}

}  // namespace game

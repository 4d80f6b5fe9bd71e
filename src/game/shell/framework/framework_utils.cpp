/*
 * Supports the header's JSON helpers with text clean-up and the wording of faults, and gives the
 * player a lasting random id. ConfigurationFault gathers the member names, MemberFault puts them
 * into words, and WarnOfConfigurationFault logs such a fault. The lines already warned of are kept
 * in a service, so all callers share them.
 */
#include "game/shell/framework/framework_utils.h"

#include <algorithm>
#include <set>

#include "engine/platform/environment.h"
#include "engine/platform/key_value_store.h"

namespace game::FrameworkUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kUserIdKey = "player-uuid";
constexpr int kUserIdBytes = 16;

const char* UserIdPrefix() {
    const Platform platform = Service<Environment>().machine.platform;
    if (platform == Platform::IPhone) return "ios";
    return platform == Platform::Android ? "android" : "player";
}

/// The faults of configuration files that this run has warned of.
struct WarnedFaults {
    std::set<std::string> lines;
};

std::string Quoted(const std::vector<std::string>& names) {
    std::string quoted;
    for (const std::string& name : names) quoted += (quoted.empty() ? "\"" : ", \"") + name + "\"";
    return quoted;
}

}  // namespace

namespace detail {

// The value must be a JSON object, which ConfigurationFault checks first. With "a" mistyped and
// "b" unknown the result reads: gives "a" a value of the wrong type, and has "b", which it does
// not know. With neither it is empty, which means no fault.
std::string MemberFault(const MemberCheck& check) {
    std::vector<std::string> unknown;
    for (const auto& [name, value] : check.object.AsTable().entries) {
        if (std::ranges::find(check.known, name) == check.known.end()) unknown.push_back(name);
    }
    std::string fault;
    if (!check.mistyped.empty()) fault = "gives " + Quoted(check.mistyped) + " a value of the wrong type";
    if (!unknown.empty())
        fault += (fault.empty() ? "has " : ", and has ") + Quoted(unknown) + ", which it does not know";
    return fault;
}

}  // namespace detail

void WarnOfConfigurationFault(const std::string& fileName, const std::string& fault) {
    const std::string line =
        fmt::format("{} {}: the defaults stand in for what it cannot give", fileName, fault);
    // The insertion reports false for a line already in the set, so a repeated fault stays silent
    // while a different fault of the same file is still logged.
    if (Service<WarnedFaults>().lines.insert(line).second) LogWarning("{}", line);
}

// Loops because marks can be repeated at either end. The result points into the caller's text and
// must not outlive it.
std::string_view WithoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
    return text;
}

bool IsBlank(std::string_view text) {
    return WithoutByteOrderMarks(text).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string GetRandomUserId() {
    KeyValueStore& store = Service<KeyValueStore>();
    std::string id = store.GetString(kUserIdKey);
    if (!id.empty()) {
        Log("{}", id);
        return id;
    }
    id = UserIdPrefix();
    // Two hex digits for each byte keep the length fixed: 7 becomes 07, and sixteen bytes add 32
    // characters to the prefix.
    for (int i = 0; i < kUserIdBytes; ++i) id += fmt::format("{:02x}", Random().Range(0, 256));
    store.SetString(kUserIdKey, id);
    return id;
}

}  // namespace game::FrameworkUtils

/*
 * Gathers what the system tells about itself into a Machine, and opens web addresses. ThisMachine
 * also stores two functions for later use, so OpenUrl, after checking the address, goes through
 * the Machine held by the Environment service instead of calling SDL itself.
 */
#include "engine/platform/machine.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// The first variable that is set and not empty wins, in the order in which locale settings
// override each other. "de_DE.UTF-8" becomes "de_DE"; a value without a dot stays whole.
std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale.substr(0, locale.find('.'));
    }
    return "C";
}

std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("cannot open {}: {}", address, SDL_GetError());
}

bool MayOpen(const std::string& address) {
    // The byte is unsigned because, where char is signed, the bytes of non-ASCII letters would be
    // negative and count as control characters.
    const bool hasControl = std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; });
    return !hasControl && (address.starts_with("http://") || address.starts_with("https://") ||
                           address.starts_with("market://"));
}

}  // namespace

Machine ThisMachine() {
    utsname system{};
    uname(&system);
    return {.deviceName = system.nodename,
            .deviceModel = fmt::format("{} {}", system.sysname, system.machine),
            .systemLanguage = SystemLanguage(),
            .networkReachable = HasNetworkLink(),
            .localTime = &LocalTime,
            .openAddress = &OpenInBrowser};
}

bool HasNetworkLink(const std::string& interfaces) {
    constexpr const char* kLoopbackType = "772\n";
    std::error_code ignored;
    // A folder that cannot be listed gives an empty loop, and so no link.
    for (const auto& entry : std::filesystem::directory_iterator(interfaces, ignored)) {
        const std::filesystem::path& folder = entry.path();
        // The texts include the line break because ReadFile returns it too. A carrier that cannot
        // be read counts as no link.
        if (ReadFile(folder / "carrier") == "1\n" && ReadFile(folder / "type") != kLoopbackType) return true;
    }
    return false;
}

void OpenUrl(const std::string& address) {
    if (!MayOpen(address)) return LogError("refused to open \"{}\"", address);
    Service<Environment>().machine.openAddress(address);
}

}  // namespace engine

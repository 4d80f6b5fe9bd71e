#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class JavaBridge;

enum class Platform { Desktop, Android, IPhone, Editor };

/// The device that a run is on. The defaults describe one that is the same in every run and that reaches
/// nothing outside.
struct Machine {
    bool IsPhone() const { return platform == Platform::Android || platform == Platform::IPhone; }

    Platform platform = Platform::Desktop;
    std::string deviceName = "desktop";
    std::string deviceModel = "PC";
    /// A locale's name, such as "zh_CN".
    std::string systemLanguage = "en_US";
    bool networkReachable = false;
    /// The wall clock, in local time.
    std::function<std::tm()> localTime = [] { return std::tm{.tm_hour = 12, .tm_mday = 1, .tm_year = 124}; };
    /// Only `OpenUrl` calls this.
    std::function<void(const std::string&)> openAddress = [](const std::string&) {};
    /// Null where there is no Java side.
    std::shared_ptr<JavaBridge> java{};
};

/// The computer that this process runs on, with its clock and its browser.
Machine ThisMachine();

/// Some interface other than the loopback has a link. Only reads the system's folder of interfaces.
bool HasNetworkLink(const std::string& interfaces = "/sys/class/net");

/// Shows an http, https or market address in the system's own application. Any other is a logged error.
void OpenUrl(const std::string& address);

}  // namespace engine

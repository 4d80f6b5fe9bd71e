/*
 * Forwards shell requests to the publisher's Java classes or to the current activity, and converts
 * the answers to C++ values. Calls follow one of two failure policies: those wrapped in
 * `OrFallback` replace a `JavaFailure` with a fixed value, while the rest let it reach the caller.
 * `GetGameConf` builds on the asset reader and so shares its empty-text fallback. The MD5 hash and
 * the language test make no Java call here.
 */
#include "game/shell/framework/tw_core_utils.h"

#include "engine/platform/environment.h"
#include "game/shell/framework/framework_utils.h"

namespace game::TWCoreUtils {
namespace {

constexpr const char* kUnknown = "unknown";

// The activity goes in front of `rest`, so the Java method must declare it as its first parameter:
// {title, desc} arrives as (activity, title, desc).
JavaValue WithActivity(const char* className, const char* method, const JavaArguments& rest = {}) {
    JavaArguments arguments{Java().CurrentActivity()};
    for (const JavaValue& argument : rest) arguments.push_back(argument);
    return Java().CallStatic(className, method, arguments);
}

// `JavaAs` runs inside the try as well, so a `JavaFailure` from the conversion also gives the
// fallback; other exceptions pass through. Text callers name `std::string` explicitly, since a
// literal fallback would otherwise make T a `const char*`.
template <class T>
T OrFallback(T fallback, const std::function<JavaValue()>& call) {
    try {
        return JavaAs<T>(call());
    } catch (const JavaFailure&) {
        return fallback;
    }
}

std::string AskText(const char* method) {
    return OrFallback<std::string>(kUnknown, [&] { return WithActivity(JAVA_CLASS, method); });
}

std::string Convert(const char* method, const std::string& value) {
    return OrFallback<std::string>("", [&] { return Java().CallStatic(JAVA_CLASS, method, {value}); });
}

// Calls an instance method on the activity itself, not a static one of `JAVA_CLASS`, so the
// activity's class has to provide the method.
bool AskActivity(const char* method) {
    return OrFallback(false, [&] { return Java().Call(Java().CurrentActivity(), method, {}); });
}

}  // namespace

GameConf GetGameConf() {
    const std::string text = ReadTextFileFromAssets(kGameConfFile);
    // A game may come without the file, which gives the defaults.
    const std::string fault = FrameworkUtils::ConfigurationFault<GameConf>(text);
    // A failed read arrives as "", so the blank test keeps a missing file from being reported as a
    // faulty one.
    if (!FrameworkUtils::IsBlank(text) && !fault.empty())
        FrameworkUtils::WarnOfConfigurationFault(kGameConfFile, fault);
    return FrameworkUtils::JsonDeserialize<GameConf>(text).value_or(GameConf());
}

std::string ReadTextFileFromAssets(const std::string& fileName) {
    return OrFallback<std::string>(
        "", [&] { return WithActivity(JAVA_CLASS, "readTextFileFromAssets", {fileName}); });
}

std::string EncodeBase64(const std::string& value) {
    return Convert("encodeBase64", value);
}

std::string DecodeBase64(const std::string& value) {
    return Convert("decodeBase64", value);
}

std::string GetDeviceCRC() {
    return AskText("getDeviceCRC");
}

std::string GetAppName() {
    return AskText("getAppName");
}

std::string GetAppVersion() {
    return AskText("getAppVersion");
}

bool IsDebugVersion() {
    return OrFallback(false, [] { return WithActivity(JAVA_CLASS, "isDebugVersion"); });
}

bool isValidPositionID() {
    return AskActivity("isValidPositionID");
}

bool JoinQQGroup() {
    return AskActivity("joinQQGroup");
}

void ShowAlertDialog(const std::string& title, const std::string& desc) {
    // The editor logs the text in place of a dialog and returns before any Java call.
    if (Service<Environment>().machine.platform == Platform::Editor)
        return LogWarning("[{0}]{1}", title, desc);
    // The answer is of no use, but `OrFallback` needs a type to return; `std::monostate` stands
    // for "no result".
    OrFallback(std::monostate(), [&] { return WithActivity(JAVA_CLASS, "showAlertDialog", {title, desc}); });
}

void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                 const std::string& imagePath) {
    // With title "A", desc "B" and url "C" the text is "【A】", a line break, then "B C"; an empty
    // title gives just "B C", without empty brackets.
    const std::string text =
        title.empty() ? fmt::format("{0} {1}", desc, url) : fmt::format("【{0}】\n{1} {2}", title, desc, url);
    WithActivity(JAVA_CLASS, "openShareDialog", {text, imagePath});
}

void BroadcastCommand(int code, const std::string& command) {
    WithActivity(JAVA_CLASS, "broadcastCommand", {code, command});
}

void ExecApplicationQuit() {
    Java().CallStatic(JAVA_CLASS, "execApplicationQuit", {});
}

bool IsAppOnDevice(const std::string& packageName) {
    return JavaAs<bool>(WithActivity(JAVA_CLASS, "isAppOnDevice", {packageName}));
}

JavaBytes GetDataFromAssets(const std::string& fileName) {
    return JavaAs<JavaBytes>(WithActivity(kApkClass, "getDataFromAssets", {fileName}));
}

JavaBytes GetDataFromAPK(const std::string& fileName) {
    return JavaAs<JavaBytes>(WithActivity(kApkClass, "getDataFromAPK", {fileName}));
}

std::string GetMD5Hash(const std::string& text) {
    return Md5Hex(text);
}

bool isChineseUser() {
    const std::string& language = Service<Environment>().machine.systemLanguage;
    // The match is exact, underscore and region included: "zh_TW", "zh" and "zh-CN" all give
    // false.
    return language == "zh_CN" || language == "zh_SG";
}

}  // namespace game::TWCoreUtils

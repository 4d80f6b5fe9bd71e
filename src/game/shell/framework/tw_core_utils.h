#pragma once

#include "game/shell/framework/java.h"

/// The publisher's Java utilities.
namespace game::TWCoreUtils {

inline constexpr const char* JAVA_CLASS = "com.ostrel.twjniutils.twcoreutils.TWCoreUtils";
inline constexpr const char* kApkClass = "com.ostrel.twjniutils.twcoreutils.apk.TWApkUtils";

inline constexpr const char* kGameConfFile = "GameConf.json";

/// The switches of "GameConf.json".
struct GameConf {
    static void SavedFields(auto& f) {
        f.Field("ShowVeskoAd", &GameConf::ShowVeskoAd);
        f.Field("ShowExternalLinks", &GameConf::ShowExternalLinks);
        f.Field("ShowContact", &GameConf::ShowContact);
        f.Field("ShowFcm", &GameConf::ShowFcm);
    }

    bool ShowVeskoAd = true;
    bool ShowExternalLinks = false;
    /// The age badge, the agreement gate, the loading screen's warning and the partner's logo.
    bool ShowContact = false;
    bool ShowFcm = true;
};

/// Reads the file on every call. One that is missing gives the defaults; a fault in it is warned of, and
/// the defaults stand in for what it cannot give.
GameConf GetGameConf();

// A failure gives "".
std::string ReadTextFileFromAssets(const std::string& fileName);
std::string EncodeBase64(const std::string& value);
std::string DecodeBase64(const std::string& value);

// A failure gives "unknown".
std::string GetDeviceCRC();
std::string GetAppName();
std::string GetAppVersion();

// A failure gives false.
bool IsDebugVersion();
bool isValidPositionID();
bool JoinQQGroup();

/// A failure is ignored.
void ShowAlertDialog(const std::string& title, const std::string& desc);

// These throw `JavaFailure`.
void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                 const std::string& imagePath);
void BroadcastCommand(int code, const std::string& command);
void ExecApplicationQuit();
bool IsAppOnDevice(const std::string& packageName);
JavaBytes GetDataFromAssets(const std::string& fileName);
JavaBytes GetDataFromAPK(const std::string& fileName);

std::string GetMD5Hash(const std::string& text);
/// The system's language is Simplified Chinese.
bool isChineseUser();

}  // namespace game::TWCoreUtils

#pragma once

#include "game/shell/singletons/created_singletons.h"

namespace game {

/// The publisher framework's own small store. It loads itself on first use, and saves when asked, on
/// quitting and on going to the background. Keys ignore letter case, and each type has keys of its own.
namespace XPlayerPrefs {

inline constexpr const char* SaveFileName = "xplayerprefs.sav";

void Init();

// These log a failure and answer false.
bool TrySetInt(const std::string& key, int value);
bool TrySetFloat(const std::string& key, float value);
bool TrySetBool(const std::string& key, bool value);
bool TrySetString(const std::string& key, const std::string& value);
bool TrySetVector2(const std::string& key, Vec2 value);
bool TrySetVector3(const std::string& key, Vec3 value);

inline void SetInt(const std::string& key, int value) {
    TrySetInt(key, value);
}
inline void SetFloat(const std::string& key, float value) {
    TrySetFloat(key, value);
}
inline void SetBool(const std::string& key, bool value) {
    TrySetBool(key, value);
}
inline void SetString(const std::string& key, const std::string& value) {
    TrySetString(key, value);
}
inline void SetVector2(const std::string& key, Vec2 value) {
    TrySetVector2(key, value);
}
inline void SetVector3(const std::string& key, Vec3 value) {
    TrySetVector3(key, value);
}

int GetInt(const std::string& key, int defaultValue = {});
float GetFloat(const std::string& key, float defaultValue = {});
std::string GetString(const std::string& key, const std::string& defaultValue = {});
Vec2 GetVector2(const std::string& key, Vec2 defaultValue = {});
Vec3 GetVector3(const std::string& key, Vec3 defaultValue = {});

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// Saves too.
void DeleteAll();
void Save();

std::string GetSaveDirectory();
std::string GetSavePath();

}  // namespace XPlayerPrefs

/// Saves the preferences when the application quits or goes to the background.
class XPlayerPrefsAppListener : public AutoSingleton<XPlayerPrefsAppListener> {
public:
    void Init() { XPlayerPrefs::Init(); }
    void NormalSave() { XPlayerPrefs::Save(); }
    void HookListener() {}

private:
    void Start() override;
    void OnApplicationQuit() override { XPlayerPrefs::Save(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace game

/*
 * Keeps typed preferences in one model, held by the `Store` service and loaded on first access.
 * Setters and `DeleteKey` change memory only and raise `isChanged`; `Save` hands the model to the
 * disk. The listener component calls back into the same functions on application events. Reads and
 * writes go through `PreCheckSaveData`, so callers need not call `Init` first.
 */
#include "game/shell/framework/x_player_prefs.h"

#include "game/shell/framework/java.h"
#include "game/shell/framework/x_player_prefs_save_model.h"

namespace game {
namespace XPlayerPrefs {
namespace {

using Model = XPlayerPrefsSaveModel;

struct Store {
    bool isLoaded = false;
    Model saveModel;
};

// `isLoaded` is set last, so an exception during the load leaves it false and the next access
// tries again.
Model& PreCheckSaveData() {
    Store& store = Service<Store>();
    if (!store.isLoaded) {
        // Asking for the instance here means that using any preference also brings in the
        // listener, whose handlers do the saving on quit and in the background.
        XPlayerPrefsAppListener::Instance();
        store.saveModel.LoadFromData(GetSaveDirectory(), SaveFileName);
        store.isLoaded = true;
    }
    return store.saveModel;
}

// The member pointer picks the pool, so one key set as an int and as a float makes two separate
// entries. The flag goes up even when the value is the same; the checksum test in the model's
// `Write` then avoids a needless write.
template <class T>
bool TrySet(Model::Pool<T> Model::*pool, const std::string& key, const T& value) {
    try {
        Model& model = PreCheckSaveData();
        (model.*pool)[key] = value;
        model.isChanged = true;
        return true;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return false;
    }
}

// Uses `find` because `[]` would insert the key on a mere read. Unlike `TrySet` it catches
// nothing, so a failed load reaches the caller.
template <class T>
T Get(Model::Pool<T> Model::*pool, const std::string& key, const T& defaultValue) {
    const Model::Pool<T>& values = PreCheckSaveData().*pool;
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

}  // namespace

void Init() {
    PreCheckSaveData();
}

bool TrySetInt(const std::string& key, int value) {
    return TrySet(&Model::intPool, key, value);
}

bool TrySetFloat(const std::string& key, float value) {
    return TrySet(&Model::floatPool, key, value);
}

bool TrySetBool(const std::string& key, bool value) {
    return TrySet(&Model::boolPool, key, value);
}

bool TrySetString(const std::string& key, const std::string& value) {
    return TrySet(&Model::strPool, key, value);
}

bool TrySetVector2(const std::string& key, Vec2 value) {
    return TrySet(&Model::vector2Pool, key, value);
}

bool TrySetVector3(const std::string& key, Vec3 value) {
    return TrySet(&Model::vector3Pool, key, value);
}

int GetInt(const std::string& key, int defaultValue) {
    return Get(&Model::intPool, key, defaultValue);
}

float GetFloat(const std::string& key, float defaultValue) {
    return Get(&Model::floatPool, key, defaultValue);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Get(&Model::strPool, key, defaultValue);
}

Vec2 GetVector2(const std::string& key, Vec2 defaultValue) {
    return Get(&Model::vector2Pool, key, defaultValue);
}

Vec3 GetVector3(const std::string& key, Vec3 defaultValue) {
    return Get(&Model::vector3Pool, key, defaultValue);
}

bool HasKey(const std::string& key) {
    bool found = false;
    // Looks in the pools of all types: a key stored only as a float is found here, while `GetInt`
    // still gives its default for it.
    PreCheckSaveData().ForEachPool([&](const char*, const auto& pool) { found |= pool.contains(key); });
    return found;
}

// Removes the key under whatever types it has. The file keeps it until the next `Save`.
void DeleteKey(const std::string& key) {
    Model& model = PreCheckSaveData();
    model.ForEachPool([&](const char*, auto& pool) { pool.erase(key); });
    model.isChanged = true;
}

void DeleteAll() {
    Model& model = PreCheckSaveData();
    model.ForEachPool([](const char*, auto& pool) { pool.clear(); });
    model.isChanged = true;
    Save();
}

void Save() {
    PreCheckSaveData().Save(GetSaveDirectory(), SaveFileName, [] { Log("XPlayerPref Data saved."); });
}

// Asks Java for the directory object and then for its path. A `JavaFailure` from either call is
// not caught here.
std::string GetSaveDirectory() {
    JavaBridge& java = Java();
    const auto directory = JavaAs<JavaObject>(java.Call(java.CurrentActivity(), "getFilesDir", {}));
    return JavaAs<std::string>(java.Call(directory, "getCanonicalPath", {}));
}

std::string GetSavePath() {
    return GetSaveDirectory() + "/" + SaveFileName;
}

}  // namespace XPlayerPrefs

void XPlayerPrefsAppListener::Start() {
    KeepAcrossScenes(Owner());
    XPlayerPrefs::Init();
}

void XPlayerPrefsAppListener::OnApplicationPause(bool paused) {
    isPause = paused;
    Log("[OnApplicationPause]isPause {0} isFocus {1}", isPause, isFocus);
}

void XPlayerPrefsAppListener::OnApplicationFocus(bool focused) {
    isFocus = focused;
    Log("[OnApplicationFocus]isPause {0} isFocus {1}", isPause, isFocus);
    // Needs `isPause` to be set already, so the save comes with a focus loss that follows a pause;
    // losing focus alone writes nothing.
    if (!isFocus && isPause) NormalSave();
}

}  // namespace game

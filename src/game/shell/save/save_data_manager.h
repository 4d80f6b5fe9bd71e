#pragma once

#include "game/shell/save/save_impl.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// The game's way to its save. The boot container carries it, and each save is written at once.
class SaveDataManager : public SceneSingleton<SaveDataManager> {
public:
    static void Describe(Fields<SaveDataManager>& f);
    static void CreateSaveDataManager();

    void Initialize();

    /// The default stands in for a value that is absent or is not a `T`.
    template <class T>
    T Load(const std::string& key, T defaultValue) const {
        return FromStored(saveImpl->Load(key), std::move(defaultValue));
    }
    template <class T>
    void Save(const std::string& key, const T& value) {
        saveImpl->Save(key, ToStored(value));
    }
    bool KeyExists(const std::string& key) const { return saveImpl->KeyExists(key); }
    void DeleteKey(const std::string& key) { saveImpl->DeleteKey(key); }
    void DeleteFile() { saveImpl->DeleteFile(); }
    void DeleteAllBut(const std::string& kept) { saveImpl->DeleteAllBut(kept); }

private:
    void OnDestroy() override { saveImpl->OnDestroy(); }
    void OnApplicationQuit() override { saveImpl->OnDestroy(); }

    // For scripts, which have no static types.
    Value LoadValue(const std::string& key) const { return saveImpl->Load(key); }
    void SaveValue(const std::string& key, const Value& value) { saveImpl->Save(key, value); }

    std::unique_ptr<SaveImplBase> saveImpl = std::make_unique<SaveImplPC>();
};

}  // namespace game

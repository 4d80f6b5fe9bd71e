#pragma once

#include "game/game.h"
#include "kits/save_file/save_file.h"

namespace game {

/// Where a platform keeps the save. Single values, arrays, lists and dictionaries all pass as a `Value`.
/// This base keeps nothing.
class SaveImplBase {
public:
    virtual ~SaveImplBase() = default;

    virtual void Initialize() {}
    virtual void OnDestroy() {}
    virtual void Save(const std::string& /*key*/, const Value& /*value*/) {}
    /// Nil when absent.
    virtual Value Load(const std::string& /*key*/) const { return {}; }
    virtual bool KeyExists(const std::string& /*key*/) const { return false; }
    virtual void DeleteKey(const std::string& /*key*/) {}
    virtual void DeleteFile() {}
    /// Deletes every value but the one under `kept`, so that a crash loses neither.
    virtual void DeleteAllBut(const std::string& /*kept*/) {}
};

class SaveImplPC : public SaveImplBase {
public:
    void Save(const std::string& key, const Value& value) override {
        Service<SaveFile>().SaveValue(key, value);
    }
    Value Load(const std::string& key) const override { return Service<SaveFile>().LoadValue(key); }
    bool KeyExists(const std::string& key) const override { return Service<SaveFile>().KeyExists(key); }
    void DeleteKey(const std::string& key) override { Service<SaveFile>().DeleteKey(key); }
    void DeleteFile() override { Service<SaveFile>().DeleteFile(); }
    void DeleteAllBut(const std::string& kept) override { Service<SaveFile>().DeleteAllBut(kept); }
};

// The consoles' back ends, which this edition never chooses.
class SaveImplPS4 : public SaveImplBase {};
class SaveImplSwitch : public SaveImplBase {};
class SaveImplXGame : public SaveImplBase {};
class PS4SaveDataDialog {};

}  // namespace game

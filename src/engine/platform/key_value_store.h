#pragma once

#include <map>
#include <string>

namespace engine {

/// A few texts and numbers that outlast the run, in "values.json" of the data folder. A service; each
/// change is written at once and atomically. A damaged file reads as empty, and is set aside before the
/// next write replaces it.
class KeyValueStore {
public:
    KeyValueStore();

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;

    // These say whether the change reached the disk. It holds for the run either way.
    bool SetString(const std::string& key, const std::string& value);
    bool SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }
    bool Delete(const std::string& key);
    /// Deletes every value but the one under `kept`, in one write.
    bool DeleteAllBut(const std::string& kept);

private:
    bool Save();
    /// False when the file is still in the way.
    bool SetAsideDamaged() const;

    std::string path;
    std::map<std::string, std::string> values;
    bool saved = true;
    bool damagedInPlace = false;  // an unreadable file that could not be set aside
};

}  // namespace engine

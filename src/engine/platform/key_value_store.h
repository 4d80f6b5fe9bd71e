#pragma once

#include <map>
#include <string>

namespace engine {

/// A few texts and numbers that outlast the run. A service; each change is written at once. A damaged
/// file reads as empty.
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
    bool DeleteAll();

private:
    bool Save();

    std::string path;
    std::map<std::string, std::string> values;
    bool saved = true;
};

}  // namespace engine

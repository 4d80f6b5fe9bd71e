#pragma once

#include <map>
#include <string>

#include "kits/save_file/stored.h"

namespace engine {

/// Typed values under text keys, in "save.json" of the data folder. A service.
///
/// Every change is written at once and atomically, and then to a spare copy. A file that cannot be read
/// is set aside, never overwritten, and the spare is used. A failed write is logged; the value holds for
/// the run and goes out with the next write.
class SaveFile {
public:
    SaveFile();

    /// The default stands in for a value that is absent or is not a `T`.
    template <class T>
    T Load(const std::string& key, T defaultValue) const {
        return FromStored(LoadValue(key), std::move(defaultValue));
    }
    template <class T>
    void Save(const std::string& key, const T& value) {
        SaveValue(key, ToStored(value));
    }

    /// Nil when absent.
    Value LoadValue(const std::string& key) const;
    void SaveValue(const std::string& key, Value value);
    bool KeyExists(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteFile();
    /// Deletes every value but the one under `kept`, in one write: a crash leaves the old save or the new.
    void DeleteAllBut(const std::string& kept);

private:
    bool ReadFrom(const std::string& file);
    /// False when the file is still in the way.
    bool SetAside();
    enum class Order { SaveFirst, SpareFirst };
    void Write(Order order = Order::SaveFirst);

    std::string path;
    std::string sparePath;
    std::map<std::string, Value> values;
    std::string written;  // what this run last put on the disk
    bool unreadableInPlace = false;
};

}  // namespace engine

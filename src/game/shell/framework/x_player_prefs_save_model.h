#pragma once

#include <map>
#include <optional>

#include "game/game.h"

namespace engine {
class Value;
}

namespace game {

/// The preferences in memory, and their file: "SAVE", "DATA", the payload's CRC-32 and length (both 32-bit
/// little-endian), then the payload as JSON. A Base64 copy in the key-value store stands in for a file that
/// is missing or damaged; a damaged one is set aside, and each fallback is logged.
class XPlayerPrefsSaveModel {
public:
    struct IgnoringCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    template <class T>
    using Pool = std::map<std::string, T, IgnoringCase>;

    /// Where the key-value store keeps the backup of that file.
    static std::string BackupKey(const std::string& fileName) { return fileName + BK_SUFFIX; }

    void LoadFromData(const std::string& path, const std::string& fileName);
    /// Calls `onComplete` once the disk holds the present values, unless nothing has changed.
    void Save(const std::string& path, const std::string& fileName, const std::function<void()>& onComplete);

    /// Calls `visit(name, pool)` for each pool, in the file's order.
    void ForEachPool(auto visit) {
        visit("strPool", strPool);
        visit("floatPool", floatPool);
        visit("intPool", intPool);
        visit("boolPool", boolPool);
        visit("vector2Pool", vector2Pool);
        visit("vector3Pool", vector3Pool);
    }

    bool isChanged = false;
    Pool<std::string> strPool;
    Pool<float> floatPool;
    Pool<int> intPool;
    Pool<bool> boolPool;
    Pool<Vec2> vector2Pool;
    Pool<Vec3> vector3Pool;

private:
    static constexpr const char* BK_SUFFIX = "_bkdata";

    /// The model that the backup holds; nil when it is damaged.
    static Value LoadFromBackup(const std::string& fileName);
    /// False, taking nothing, when the model is not a JSON object.
    bool TakePools(const Value& model);
    std::string Payload();
    bool Write(const std::string& path, const std::string& fileName);

    bool isLoaded = false;  // the load went to the backup, or failed
    int32_t lastCrc = -255;
    bool inFSWrite = false;
};

}  // namespace game

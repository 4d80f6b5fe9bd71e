/*
 * Turns the preference pools into a checksummed image and back, and keeps that image both in a
 * file and as a backup in the key-value store. Loading tries the file, then the backup, and
 * otherwise leaves the pools empty. Saving goes from pools to JSON payload to image, then to the
 * backup and last to the file. `isChanged` and `lastCrc` together decide whether a save has
 * anything to write.
 */
#include "game/shell/framework/x_player_prefs_save_model.h"

#include <strings.h>

#include "engine/platform/files.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/framework/framework_utils.h"

namespace game {
namespace {

constexpr std::string_view kMagic = "SAVEDATA";
// The magic fills bytes 0 to 7, the checksum 8 to 11 and the length 12 to 15, so the payload
// begins at 16. `ImageOf` must append in this order.
constexpr size_t kCrcOffset = 8;
constexpr size_t kLengthOffset = 12;
constexpr size_t kHeaderSize = 16;
constexpr const char* kEmptyBackup = "JTdCJTdE";
constexpr const char* kAxisNames[] = {"ValueX", "ValueY", "ValueZ"};

// Lowest byte first: 01 02 00 00 reads as 513. The cast to `uint8_t` keeps a byte of 0x80 or more
// from sign-extending over the higher ones. The caller must have checked that four bytes are
// there.
uint32_t ReadWord(std::string_view image, size_t offset) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= uint32_t{static_cast<uint8_t>(image[offset + i])} << 8 * i;
    return word;
}

void AppendWord(std::string& image, uint32_t word) {
    for (int i = 0; i < 4; ++i) image += static_cast<char>(word >> 8 * i);
}

std::string ImageOf(const std::string& payload) {
    std::string image(kMagic);
    AppendWord(image, Crc32(payload));
    AppendWord(image, static_cast<uint32_t>(payload.size()));
    return image + payload;
}

/// Nothing when the image is damaged.
std::optional<std::string> PayloadOf(const std::string& image) {
    if (image.size() < kHeaderSize || !image.starts_with(kMagic)) return std::nullopt;
    const uint32_t length = ReadWord(image, kLengthOffset);  // a negative one reads as far too long
    // The size check above keeps this subtraction from wrapping. An image of 20 bytes has room for
    // 4: a length of 5 is refused, while a length of 3 is taken and the spare byte ignored.
    if (length > image.size() - kHeaderSize) return std::nullopt;
    std::string payload = image.substr(kHeaderSize, length);
    if (Crc32(payload) != ReadWord(image, kCrcOffset)) return std::nullopt;
    return payload;
}

/// Nil when the image is damaged.
Value ModelIn(const std::string& image) {
    const std::optional<std::string> payload = PayloadOf(image);
    // Byte order marks are removed only after the checksum has passed, because it covers the
    // payload as stored.
    return payload ? ParseJson(FrameworkUtils::WithoutByteOrderMarks(*payload)).value_or(Value()) : Value();
}

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

// A `Vec2` of (1, 2) under "p" becomes Key "p", ValueX 1, ValueY 2; other types put one "Value"
// beside the key.
template <class T>
Value ToRecord(const std::string& key, const T& value) {
    Table record{.entries = {{"Key", key}}};
    if constexpr (Vector<T>) {
        for (int axis = 0; axis < T::length(); ++axis)
            record.entries.push_back({kAxisNames[axis], value[axis]});
    } else {
        record.entries.push_back({"Value", ToStored(value)});
    }
    return record;
}

// A vector record only has to be a table, and an axis it lacks reads as 0. For other types an
// unreadable "Value" gives false, and the caller drops the record.
template <class T>
bool ReadRecord(T& out, const Value& record) {
    if constexpr (Vector<T>) {
        for (int axis = 0; axis < T::length(); ++axis) out[axis] = FromStored(record[kAxisNames[axis]], 0.0f);
        return record.IsTable();
    } else {
        return Stored<T>::Read(out, record["Value"]);
    }
}

}  // namespace

// Makes "Volume" and "VOLUME" one key; the map keeps the spelling that was inserted first.
bool XPlayerPrefsSaveModel::IgnoringCase::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void XPlayerPrefsSaveModel::LoadFromData(const std::string& path, const std::string& fileName) {
    // Lets the next `Save` get past its early return even if nobody edits a value, so that values
    // taken from the backup reach the file again.
    isChanged = true;
    const std::string file = path + "/" + fileName;
    const bool hasBackup = Service<KeyValueStore>().Has(BackupKey(fileName));
    std::string what = file + " is missing";
    if (FileExists(file)) {
        if (TakePools(ModelIn(ReadFile(file).value_or("")))) return;
        const std::optional<std::string> aside = SetAside(file);
        // The message names the new file only if setting it aside succeeded; the load goes on
        // either way.
        what = file + " cannot be read" + (aside ? " and is set aside as " + *aside : "");
    } else if (!hasBackup) {
        return;  // the first run
    }
    // Goes into the payload as "IsLoaded"; `TakePools` does not read it back.
    isLoaded = true;
    if (TakePools(LoadFromBackup(fileName)))
        return LogWarning("{}; the preferences come from its backup", what);
    LogWarning("{}, and {}; the preferences start afresh", what,
               hasBackup ? "its backup is damaged too" : "there is no backup");
}

Value XPlayerPrefsSaveModel::LoadFromBackup(const std::string& fileName) {
    const std::string backup = Service<KeyValueStore>().GetString(BackupKey(fileName), kEmptyBackup);
    return ModelIn(FromBase64(backup).value_or(""));
}

// Adds to the pools without clearing them first. The key comes from the entry's name, not from the
// record's "Key", and a record that cannot be read is skipped without losing the others.
bool XPlayerPrefsSaveModel::TakePools(const Value& model) {
    if (!IsJsonObject(model)) return false;
    ForEachPool([&]<class T>(const char* name, Pool<T>& pool) {
        for (const auto& [key, record] : model[name].AsTable().entries) {
            if (T value{}; ReadRecord(value, record)) pool[key] = value;
        }
    });
    return true;
}

std::string XPlayerPrefsSaveModel::Payload() {
    Table model;
    ForEachPool([&](const char* name, const auto& pool) {
        Table records{.kind = kJsonObject};
        for (const auto& [key, value] : pool) records.entries.push_back({key, ToRecord(key, value)});
        model.entries.push_back({name, std::move(records)});
    });
    model.entries.push_back({"IsLoaded", isLoaded});
    return WriteJson(model, false);
}

// `inFSWrite` turns away a `Save` made while one is running. A failed write leaves `isChanged`
// true, so the next call tries again, and `onComplete` is not called.
void XPlayerPrefsSaveModel::Save(const std::string& path, const std::string& fileName,
                                 const std::function<void()>& onComplete) {
    if (!isChanged || inFSWrite) return;
    inFSWrite = true;
    isChanged = !Write(path, fileName);
    inFSWrite = false;
    if (!isChanged) onComplete();
}

bool XPlayerPrefsSaveModel::Write(const std::string& path, const std::string& fileName) {
    const std::string payload = Payload();
    const auto crc = static_cast<int32_t>(Crc32(payload));
    // The same payload as last time counts as a success without touching the disk, so `Save` still
    // clears its flag and calls `onComplete`.
    if (crc == lastCrc) return true;

    const std::string chunkdata = ImageOf(payload);
    // The backup goes first: if the file write then fails, the store already holds the new values.
    if (!Service<KeyValueStore>().SetString(BackupKey(fileName), ToBase64(chunkdata))) return false;
    if (!WriteFileAtomically(path + "/" + fileName, chunkdata)) return false;
    lastCrc = crc;  // only now, or the retry of a failed write would find nothing to do
    return true;
}

}  // namespace game

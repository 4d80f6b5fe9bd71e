/*
 * Keeps all values as texts in a map and mirrors the map to one JSON file. The constructor loads
 * it, reads are answered from memory, and a change goes into the map first and then through Save,
 * which rewrites the whole file. The flag `saved` holds the outcome of the last write, so that a
 * change that failed to reach the disk is retried by a later call.
 */
#include "engine/platform/key_value_store.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"

namespace engine {

KeyValueStore::KeyValueStore() : path(Service<Environment>().DataPath("values.json")) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return;
    // With exceptions off, broken text gives a discarded value, which is no object. It is treated
    // like valid JSON of another kind, such as a list.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        damagedInPlace = !SetAsideDamaged();
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Entries that are not texts are skipped, and so vanish from the file at the next save.
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in range: "42" gives 42, while "42x", " 42" and a missing
    // key give the fallback.
    return failure == std::errc() && end == text.data() + text.size() ? number : fallback;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    // An unchanged value skips the write only if the last one succeeded.
    if (saved && Has(key) && values[key] == value) return true;
    values[key] = value;
    return Save();
}

bool KeyValueStore::Delete(const std::string& key) {
    return (values.erase(key) == 0 && saved) || Save();
}

bool KeyValueStore::DeleteAllBut(const std::string& kept) {
    std::erase_if(values, [&](const auto& entry) { return entry.first != kept; });
    return Save();
}

bool KeyValueStore::SetAsideDamaged() const {
    const std::optional<std::string> aside = SetAside(path);
    if (aside) LogWarning("{} cannot be read and is set aside as {}; its values start afresh", path, *aside);
    return aside.has_value();
}

bool KeyValueStore::Save() {
    // The file may have gone since it was loaded, and then nothing is in the way.
    if (damagedInPlace && FileExists(path) && !SetAsideDamaged()) {
        LogWriteFailure(path, "an unreadable file is in the way");
        return saved = false;
    }
    damagedInPlace = false;
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw on them.
    const std::string text =
        nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return saved = WriteFileAtomically(path, text);
}

}  // namespace engine

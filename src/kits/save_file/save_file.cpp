/*
 * Keeps a map of values in memory and puts the whole of it, as one JSON text, into a main file and
 * a spare. The constructor fills the map from the main file, or from the spare when the main one
 * yields no JSON object. Changes to the map end in Write, while DeleteFile removes both files
 * instead.
 */
#include "kits/save_file/save_file.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "kits/encoding/json.h"

namespace engine {

SaveFile::SaveFile() : path(Service<Environment>().DataPath("save.json")), sparePath(path + ".spare") {
    if (ReadFrom(path)) return;
    if (FileExists(path)) unreadableInPlace = !SetAside();
    ReadFrom(sparePath);
}

Value SaveFile::LoadValue(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? Value() : found->second;
}

void SaveFile::SaveValue(const std::string& key, Value value) {
    values[key] = std::move(value);
    Write();
}

void SaveFile::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) Write();
}

void SaveFile::DeleteFile() {
    values.clear();
    // Without this, saving the same values again after the deletion would match the old text in
    // Write and never reach the disk.
    written.clear();
    // The spare goes first, or dying in between would bring the erased save back.
    for (const std::string& file : {sparePath, path}) {
        std::error_code failure;
        std::filesystem::remove(file, failure);
        if (failure) LogError("cannot delete {}: {}", file, failure.message());
    }
}

void SaveFile::DeleteAllBut(const std::string& kept) {
    std::erase_if(values, [&](const auto& entry) { return entry.first != kept; });
    // Dying between the two would otherwise leave a spare that brings the erased save back.
    Write(Order::SpareFirst);
}

bool SaveFile::ReadFrom(const std::string& file) {
    const Value json = ParseJson(ReadFile(file).value_or("")).value_or(Value());
    if (!IsJsonObject(json)) return false;
    for (const auto& [key, value] : json.AsTable().entries) values[key] = value;
    return true;
}

bool SaveFile::SetAside() {
    const std::optional<std::string> aside = engine::SetAside(path);
    if (aside) LogWarning("{} cannot be read and is set aside as {}", path, *aside);
    return aside.has_value();
}

void SaveFile::Write(Order order) {
    // An unreadable file that could not be moved at load is tried again at each write; until that
    // works, nothing is written.
    if (unreadableInPlace && FileExists(path) && !SetAside()) {
        return LogWriteFailure(path, "an unreadable save is in the way");
    }
    unreadableInPlace = false;

    Table all{.kind = kJsonObject};
    for (const auto& [key, value] : values) all.entries.push_back({key, value});
    const std::string text = WriteJson(all, true);
    if (text == written) return;
    const auto [first, second] =
        order == Order::SaveFirst ? std::tie(path, sparePath) : std::tie(sparePath, path);
    // If the first write fails, the second file is not touched and keeps its last contents.
    const bool complete = WriteFileAtomically(first, text) && WriteFileAtomically(second, text);
    // Empty text never equals a JSON object, so after a failure the next call writes both files
    // again.
    written = complete ? text : "";
}

}  // namespace engine

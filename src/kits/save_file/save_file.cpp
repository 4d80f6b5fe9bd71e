#include "kits/save_file/save_file.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Far more than any record needs, and few enough that a hostile file cannot use up the stack.
constexpr int kDeepestNesting = 32;

Value FromJson(const nlohmann::json& json, int depth) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null() || depth > kDeepestNesting) return {};
    Table table;
    for (const auto& [name, item] : json.items()) {
        Value value = FromJson(item, depth + 1);
        json.is_array() ? table.items.push_back(value) : table.entries.push_back({name, value});
    }
    return table;
}

Json ToJson(const Value& value) {
    if (value.IsFlag()) return value.Flag();
    if (value.IsText()) return value.Text();
    if (value.IsNumber()) {
        int whole = 0;
        return Stored<int>::Read(whole, value) ? Json(whole) : Json(value.Number());
    }
    if (!value.IsTable()) return nullptr;
    Json json = IsStoredList(value) ? Json::array() : Json::object();
    for (const Value& item : value.Items()) json.push_back(ToJson(item));
    for (const auto& [name, item] : value.AsTable().entries) json[name] = ToJson(item);
    return json;
}

}  // namespace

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
    written.clear();
    // The spare goes first, or dying in between would bring the erased save back.
    for (const std::string& file : {sparePath, path}) {
        std::error_code failure;
        std::filesystem::remove(file, failure);
        if (failure) LogError("cannot delete {}: {}", file, failure.message());
    }
}

bool SaveFile::ReadFrom(const std::string& file) {
    const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& [key, item] : json.items()) values[key] = FromJson(item, 0);
    return true;
}

bool SaveFile::SetAside() {
    std::string aside = path + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    std::error_code failure;
    std::filesystem::rename(path, aside, failure);
    if (!failure) LogWarning("{} cannot be read and is set aside as {}", path, aside);
    return !failure;
}

void SaveFile::Write() {
    if (unreadableInPlace && FileExists(path) && !SetAside()) {
        return LogError("cannot write {}: an unreadable save is in the way", path);
    }
    unreadableInPlace = false;

    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = ToJson(value);
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
    if (text == written) return;
    const bool complete = WriteFileAtomically(path, text) && WriteFileAtomically(sparePath, text);
    written = complete ? text : "";
}

}  // namespace engine

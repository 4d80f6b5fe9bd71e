/*
 * Carries JSON text to the engine's `Value` and back by way of nlohmann's tree, which one
 * recursive function reads and another builds. An object's table is tagged with `kJsonObject`, so
 * that an empty one is written as {} again and not as [].
 */
#include "kits/encoding/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Far more than any record needs, and few enough that a hostile file cannot use up the stack.
constexpr int kDeepestNesting = 32;
constexpr double kLargestExactInteger = 9e15;

Value FromJson(const nlohmann::json& json, int depth) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    // Flags, numbers and texts are taken before the depth is looked at; an array or object nested
    // too deep becomes an empty value.
    if (json.is_null() || depth > kDeepestNesting) return {};
    Table table{.kind = json.is_object() ? kJsonObject : ""};
    for (const auto& [name, item] : json.items()) {
        Value value = FromJson(item, depth + 1);
        json.is_array() ? table.items.push_back(value) : table.entries.push_back({name, value});
    }
    return table;
}

OrderedJson ToJson(const Value& value) {
    if (value.IsFlag()) return value.Flag();
    if (value.IsText()) return value.Text();
    if (value.IsNumber()) {
        const double number = value.Number();
        // Whole numbers are written without a fraction, 3 and not 3.0. Larger ones stay doubles,
        // as do infinity and NaN, which nlohmann writes as null.
        const bool whole = number == std::floor(number) && std::abs(number) < kLargestExactInteger;
        return whole ? OrderedJson(static_cast<int64_t>(number)) : OrderedJson(number);
    }
    if (!value.IsTable()) return nullptr;
    OrderedJson json = IsJsonObject(value) ? OrderedJson::object() : OrderedJson::array();
    // A table with entries counts as an object, so an array is not indexed by name here.
    for (const auto& [name, item] : value.AsTable().entries) json[name] = ToJson(item);
    if (json.is_object()) return json;
    for (const Value& item : value.Items()) json.push_back(ToJson(item));
    return json;
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return FromJson(json, 0);
}

std::string WriteJson(const Value& value, bool indented) {
    // Bytes that are not UTF-8 are replaced, where the default handler would throw.
    return ToJson(value).dump(indented ? 2 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool IsJsonObject(const Value& value) {
    return value.AsTable().kind == kJsonObject || !value.AsTable().entries.empty();
}

}  // namespace engine

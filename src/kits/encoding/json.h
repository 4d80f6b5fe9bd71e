#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/value.h"

namespace engine {

/// The `kind` that makes a table a JSON object even when it is empty.
inline constexpr const char* kJsonObject = "json object";

/// Nothing when the text is not JSON. Objects become tables of entries, and arrays tables of items.
std::optional<Value> ParseJson(std::string_view text);
/// Members keep their order.
std::string WriteJson(const Value& value, bool indented);

bool IsJsonObject(const Value& value);

}  // namespace engine

#pragma once

#include "game/game.h"
#include "kits/encoding/bytes.h"
#include "kits/encoding/json.h"
#include "kits/save_file/stored.h"

/// JSON for any type that a save could hold.
namespace game::FrameworkUtils {

std::string_view WithoutByteOrderMarks(std::string_view text);

/// Nothing for an empty text, for null and for what is not JSON.
template <class T>
std::optional<T> JsonDeserialize(std::string_view json) {
    const std::optional<Value> parsed = ParseJson(WithoutByteOrderMarks(json));
    if (!parsed || parsed->IsNil()) return std::nullopt;
    return FromStored(*parsed, T());
}

template <class T>
std::optional<T> JsonDeserializeWithBase64(std::string_view b) {
    return JsonDeserialize<T>(FromBase64(WithoutByteOrderMarks(b)).value_or(""));
}

template <class T>
std::string JsonSerialize(const T& object, bool isIntend) {
    return WriteJson(ToStored(object), isIntend);
}

template <class T>
std::string JsonSerializeWithBase64(const T& object) {
    return ToBase64(JsonSerialize(object, false));
}

/// Made once, and then kept in the key-value store.
std::string GetRandomUserId();

}  // namespace game::FrameworkUtils

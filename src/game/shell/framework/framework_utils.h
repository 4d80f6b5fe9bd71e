#pragma once

#include "game/game.h"
#include "kits/encoding/bytes.h"
#include "kits/encoding/json.h"
#include "kits/save_file/stored.h"

/// JSON for any type that a save could hold.
namespace game::FrameworkUtils {

std::string_view WithoutByteOrderMarks(std::string_view text);
/// Nothing but byte-order marks and spaces, as a missing file reads.
bool IsBlank(std::string_view text);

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

namespace detail {

/// Finds the members of a JSON object that a record does not know, or cannot read.
struct MemberCheck {
    template <class M, class Base>
    void Field(const char* name, M Base::* /*member*/) {
        known.emplace_back(name);
        M read{};
        if (!object[name].IsNil() && !Stored<M>::Read(read, object[name])) mistyped.emplace_back(name);
    }

    const Value& object;
    std::vector<std::string> known;
    std::vector<std::string> mistyped;
};

std::string MemberFault(const MemberCheck& check);

}  // namespace detail

/// What keeps a configuration text that comes with the game from giving the whole record: "" when
/// nothing does, and otherwise the fault, said of the file, as "is not JSON".
template <class T>
std::string ConfigurationFault(std::string_view text) {
    if (IsBlank(text)) return "is missing or empty";
    const std::optional<Value> parsed = ParseJson(WithoutByteOrderMarks(text));
    if (!parsed) return "is not JSON";
    if (!IsJsonObject(*parsed)) return "is not a JSON object";
    detail::MemberCheck check{*parsed};
    T::SavedFields(check);
    return detail::MemberFault(check);
}

/// Logs the fault of a configuration file as a warning, once in a run.
void WarnOfConfigurationFault(const std::string& fileName, const std::string& fault);

/// Made once, and then kept in the key-value store.
std::string GetRandomUserId();

}  // namespace game::FrameworkUtils

/*
 * Gives the collections one exception type, which callers tell apart by its kind and, for a bad
 * argument, by the parameter's name.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// Each message is its own identifier.
namespace SR {
inline constexpr const char* InvalidOperation_EnumFailedVersion = "InvalidOperation_EnumFailedVersion";
inline constexpr const char* InvalidOperation_EnumOpCantHappen = "InvalidOperation_EnumOpCantHappen";
inline constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
inline constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
inline constexpr const char* Arg_WrongType = "Arg_WrongType";
inline constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";
inline constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
}  // namespace SR

/// Whatever the serializable collections refuse.
class CollectionError : public std::logic_error {
public:
    enum class Kind {
        Argument,
        ArgumentNull,
        ArgumentOutOfRange,
        KeyNotFound,
        InvalidOperation,
        DamagedData
    };

    // Both texts are copied, so the pointers need only last for the call, but neither may be null.
    // Missing keys and null arguments are thrown with an empty message, so `what()` says nothing
    // there and `kind` must be read.
    explicit CollectionError(Kind kind, const char* message = "", const char* parameter = "")
        : logic_error(message), kind(kind), parameter(parameter) {}

    Kind kind;
    std::string parameter;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` at namespace level whose names content, saves and logs can use:
///     NAMED_ENUM(EraType, Normal, Future, Space = 3);
/// Values are plain decimal numbers.
#define NAMED_ENUM(Name, ...)                                          \
    enum class Name : int { __VA_ARGS__ };                             \
    [[maybe_unused]] inline const ::engine::EnumNames& NamesOf(Name) { \
        static const ::engine::EnumNames names(#Name, #__VA_ARGS__);   \
        return names;                                                  \
    }                                                                  \
    static_assert(true)

namespace engine {

class EnumNames {
public:
    struct Entry {
        std::string name;
        int value = 0;
    };

    EnumNames(std::string_view typeName, std::string_view declaration);

    const std::string& TypeName() const { return typeName; }
    const std::vector<Entry>& Entries() const { return entries; }
    std::optional<int> ValueOf(std::string_view name) const;
    bool Has(int value) const;
    /// A value without a name gives its number.
    std::string NameOf(int value) const;

private:
    std::string typeName;
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

}  // namespace engine

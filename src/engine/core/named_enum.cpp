/*
 * Builds an enum's name table at run time by parsing the text of its declaration, then answers
 * look-ups by linear search in declaration order. When two names share a value, NameOf gives the
 * first.
 */
#include "engine/core/named_enum.h"

#include <algorithm>
#include <sstream>

namespace engine {

EnumNames::EnumNames(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    std::istringstream members{std::string(declaration)};
    int value = 0;
    for (std::string member; std::getline(members, member, ',');) {
        std::erase(member, ' ');
        const size_t equals = member.find('=');
        // "Normal, Future, Space = 3" gives 0, 1 and 3, and a further member would get 4.
        // std::stoi throws if no number follows the sign.
        if (equals != std::string::npos) value = std::stoi(member.substr(equals + 1));
        if (!member.empty()) entries.push_back({member.substr(0, equals), value++});
    }
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

bool EnumNames::Has(int value) const {
    return std::ranges::find(entries, value, &Entry::value) != entries.end();
}

std::string EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::to_string(value) : found->name;
}

}  // namespace engine

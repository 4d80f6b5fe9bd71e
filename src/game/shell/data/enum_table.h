#pragma once

#include <vector>

#include "engine/core/named_enum.h"

namespace game {

/// A row for each value of an enum, at that value's position. `Label` is the row's own note of which it is.
/// Content gives the rows by name, and those that it leaves out keep their defaults.
template <class E, class Row, E Row::*Label>
struct EnumTable {
    EnumTable() {
        for (const auto& entry : NamesOf(E{}).Entries()) {
            rows.resize(entry.value + 1);
            rows.back().*Label = static_cast<E>(entry.value);
        }
    }

    /// Throws for a number that the enum does not have.
    const Row& operator[](E key) const { return rows.at(static_cast<size_t>(key)); }

    std::vector<Row> rows;
};

}  // namespace game

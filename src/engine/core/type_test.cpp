#include "engine/core/type_test.h"

#include <bit>

namespace engine {

const Kinship& KinshipMemo::Add(const std::type_info& type, Kinship kinship) {
    if (2 * (used + 1) > entries.size()) {
        std::vector<Entry> old = std::move(entries);
        entries.assign(old.empty() ? 32 : 2 * old.size(), Entry{});
        shift = 64 - std::countr_zero(entries.size());
        used = 0;
        for (const Entry& entry : old) {
            if (entry.type) Add(*entry.type, entry.kinship);
        }
    }
    size_t slot = Slot(type);
    while (entries[slot].type) slot = (slot + 1) & (entries.size() - 1);
    entries[slot] = {&type, kinship};
    ++used;
    return entries[slot].kinship;
}

}  // namespace engine

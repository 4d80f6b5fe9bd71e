#include "engine/core/type_test.h"

#include <utility>

namespace engine {
namespace {

constexpr int kFewestSlotBits = 4;
constexpr int kMostSlotBits = 8;

}  // namespace

const Kinship& KinshipMemo::Add(const std::type_info& type, Kinship kinship) {
    if (entries.empty()) Resize(kFewestSlotBits);
    while (entries[Slot(type)].type && slotBits < kMostSlotBits) Resize(slotBits + 1);
    Entry& entry = entries[Slot(type)];
    entry = {&type, kinship};
    return entry.kinship;
}

// Two classes that meet in a slot of the larger table too keep the later.
void KinshipMemo::Resize(int bits) {
    const std::vector<Entry> old = std::exchange(entries, std::vector<Entry>(size_t{1} << bits));
    slotBits = bits;
    for (const Entry& entry : old) {
        if (entry.type) entries[Slot(*entry.type)] = entry;
    }
}

}  // namespace engine

#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// These outlive each run on purpose: a handle from an earlier run must stay empty.
constinit std::vector<uint32_t> freeSlots;
uint64_t lastGeneration = 0;

}  // namespace

constinit std::vector<detail::Slot> detail::slots;

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::runtime_error("used a " + TypeName(type) + " that is missing or destroyed");
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(detail::slots.size()));
        detail::slots.emplace_back();
    }
    handle = {freeSlots.back(), ++lastGeneration};
    freeSlots.pop_back();
    detail::slots[handle.slot] = {this, handle.generation};
}

Entity::~Entity() {
    detail::slots[handle.slot] = {};
    freeSlots.push_back(handle.slot);
}

}  // namespace engine

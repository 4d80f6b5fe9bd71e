/*
 * Keeps a stack of stop functions, one for each service started, and runs them newest first.
 */
#include "engine/core/service.h"

#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace engine::detail {
namespace {

std::vector<void (*)()> stops;

}  // namespace

void AtEndOfRun(void (*stop)()) {
    stops.push_back(stop);
}

void StopServices() {
    while (!stops.empty()) {
        const auto stop = stops.back();
        // Popped before the call, so that a service started during the stop can add its own and
        // still be ended by this loop.
        stops.pop_back();
        stop();
    }
}

void ThrowNotStarted(const std::type_info& type) {
    throw std::logic_error("the service " + TypeName(type) + " has not been started");
}

}  // namespace engine::detail

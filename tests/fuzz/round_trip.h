#pragma once

#include "fuzz_target.h"
#include "game/shell/framework/framework_utils.h"

namespace fuzz {

/// A record read from a configuration text reads the same again once written.
template <class Record>
void ReadsAsItWrites(const Record& record) {
    const std::string written = game::FrameworkUtils::JsonSerialize(record, false);
    const std::optional<Record> again = game::FrameworkUtils::JsonDeserialize<Record>(written);
    FUZZ_CHECK(again && game::FrameworkUtils::JsonSerialize(*again, false) == written);
}

}  // namespace fuzz

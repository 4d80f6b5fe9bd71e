#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The identifiers of the local ad data, which is one flat JSON object of texts. Nothing for any other text.
std::optional<std::map<std::string, std::string>> ReadAdConfigureIDs(std::string_view json);

}  // namespace game

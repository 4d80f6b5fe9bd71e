#pragma once

#include <string>
#include <string_view>

#include "engine/platform/machine.h"

namespace engine {

/// What the application was handed about the machine that it runs on. A service.
struct Environment {
    /// The player's files lie directly in this folder.
    std::string dataFolder;
    std::string version;
    Machine machine{};

    std::string DataPath(std::string_view fileName) const { return dataFolder + "/" + std::string(fileName); }
};

}  // namespace engine

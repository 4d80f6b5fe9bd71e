#pragma once

#include "engine/platform/java_bridge.h"

/// A new bridge into this process's Java machine, which starts on first use and knows tests/java/classes.
std::shared_ptr<engine::JavaBridge> ConnectToJava();

#pragma once

#include <sys/types.h>

#include <string>

#include "engine/core/math.h"

namespace bench {

/// An X display to open windows on: the one that `DISPLAY` names, or else a virtual frame buffer of our own
/// on a free display, which is stopped when this is gone.
class XServer {
public:
    /// Throws, saying why, when there is no display and none can be started.
    explicit XServer(engine::Vec2Int screenSize);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return display; }

private:
    void Start(engine::Vec2Int screenSize);
    std::string AwaitDisplayNumber(int ready);
    void Stop();

    std::string display;
    pid_t server = 0;
};

}  // namespace bench

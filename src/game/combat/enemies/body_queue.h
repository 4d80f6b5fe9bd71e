#pragma once

#include <deque>

#include "engine/core/ref.h"

namespace game {

class EnemyController;

/// The dead whose bodies are yet to be made. A body costs its frame as much as a dozen living enemies, and a
/// grenade kills a dozen at once, so a frame makes only a few, the first to die first. A service.
class BodyQueue {
public:
    BodyQueue();

    /// Makes its body now, if this frame has room for one, or once the dead before it have theirs.
    void Add(EnemyController& dead);

private:
    void MakeWaiting();

    std::deque<engine::Ref<EnemyController>> waiting;
    int made = 0;  // since the waiting were last made
};

}  // namespace game

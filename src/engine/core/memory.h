#pragma once

namespace engine {

/// Gives the system back the pages that the heaps hold free. A worker thread allocates from a heap of its
/// own, which keeps the room that its work used once that is freed, unless it is handed back.
void HandBackFreeMemory();

}  // namespace engine

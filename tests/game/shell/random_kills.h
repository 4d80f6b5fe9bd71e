#pragma once

#include <functional>

/// Does `deed` in a child process, again and again, and kills the child with SIGKILL at a random moment
/// of it: most moments fall inside the deed, a few just after. `lay` readies the files before each round,
/// in this process, and `check` looks at what a kill left. The rounds are `usual`, unless
/// BRAMBOK_KILL_ROUNDS asks for more. Gives how many kills landed before the deed was done.
int KillAtRandomMoments(int usual, const std::function<void()>& lay, const std::function<void()>& deed,
                        const std::function<void(int round)>& check);

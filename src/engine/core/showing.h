#pragma once

namespace engine {

class Object;

/// What the last drawn frame showed, so that work on what nobody sees can wait. Drawing tells it.
class Showing {
public:
    /// The frame's views are being listed.
    static void BeginListing();
    /// `faintly` when it was drawn with the least of its detail, as one of a crowd.
    static void Saw(const Object& object, bool faintly = false);
    /// True only when the last frame's views were listed and `object` was in none of them: without a
    /// picture, as in a run with no screen, everything counts as seen.
    static bool Unseen(const Object& object);
    /// True only when the last frame's views showed `object`, and only faintly.
    static bool SeenFaintly(const Object& object);
};

}  // namespace engine

/*
 * Tells what the last picture held by comparing frame numbers: BeginListing stamps the frame, Saw
 * stamps each object, and the queries compare the two. Nothing needs resetting, since old stamps
 * simply fall behind.
 */
#include "engine/core/showing.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Listing {
    int64_t frame = -1;
};

/// The frame whose views were listed last, if it was this one or the one before.
std::optional<int64_t> LastListing() {
    const int64_t listed = Service<Listing>().frame;
    // A listing from frame 41 still counts in frame 42. By 43 it is too old, and both queries
    // answer false.
    if (listed < 0 || listed < Time::FrameCount() - 1) return std::nullopt;
    return listed;
}

}  // namespace

void Showing::BeginListing() {
    Service<Listing>().frame = Time::FrameCount();
}

void Showing::Saw(const Object& object, bool faintly) {
    object.shownFrame = Time::FrameCount();
    // A faint sighting leaves the clear stamp alone, so one clear view in a frame outweighs the
    // faint ones in either order.
    if (!faintly) object.shownClearlyFrame = object.shownFrame;
}

bool Showing::Unseen(const Object& object) {
    const std::optional<int64_t> listed = LastListing();
    return listed && object.shownFrame < *listed;
}

bool Showing::SeenFaintly(const Object& object) {
    const std::optional<int64_t> listed = LastListing();
    return listed && object.shownFrame >= *listed && object.shownClearlyFrame < *listed;
}

}  // namespace engine

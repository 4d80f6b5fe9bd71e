#include "engine/core/showing.h"

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Listing {
    int64_t frame = -1;
};

}  // namespace

void Showing::BeginListing() {
    Service<Listing>().frame = Time::FrameCount();
}

void Showing::Saw(const Object& object) {
    object.shownFrame = Time::FrameCount();
}

bool Showing::Unseen(const Object& object) {
    const int64_t listed = Service<Listing>().frame;
    return listed >= 0 && listed >= Time::FrameCount() - 1 && object.shownFrame < listed;
}

}  // namespace engine

/*
 * Lays skid marks along z on a manager that keeps eight, and reads the bounds of the mesh drawn
 * from them.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/mesh/mesh.h"
#include "game/city/vehicles/driving/skidmarks_manager.h"
#include "support/world_test.h"

namespace game {
namespace {

using SkidMarks = WorldTest;

TEST_F(SkidMarks, SkipCloseMarksAndForgetTheOldest) {
    Object& road = Spawn(R"(object "Marks" { MeshRenderer {}, SkidmarksManager { MaxMarksNumber = 8 } })");
    SkidmarksManager& marks = *road.GetComponent<SkidmarksManager>();
    int last = SkidmarksManager::kNoMark;
    for (float z = 0; z < 20; ++z) last = marks.AddSkidMark({0, 0, z}, kUp, 1, last);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 19.4f}, kUp, 1, last), last);
    Frames();
    const Bounds drawn = road.GetComponent<MeshRenderer>()->GetMesh()->bounds;
    // Of the marks at z = 0 to 19 the last eight are 12 to 19; the one at 19.4 was too close and
    // returned the old index.
    EXPECT_EQ(drawn.min, Vec3(-0.2f, 0.02f, 12));
    EXPECT_EQ(drawn.max, Vec3(0.2f, 0.02f, 19));

    marks.Setup();
    // Setup() forgets all marks, so the old index gives this one nothing to join and no mesh is
    // drawn.
    marks.AddSkidMark({0, 0, 21}, kUp, 1, last);
    Frames();
    EXPECT_FALSE(road.GetComponent<MeshRenderer>()->GetMesh());
}

}  // namespace
}  // namespace game

// The floor's yard through the engine: whole frames, with objects, interpolation and bones.

#include <stdexcept>

#include "bench.h"
#include "engine/content/prefab.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "kits/puppet/puppet.h"
#include "ragdoll_yard.h"
#include "support/test_world.h"

namespace bench {
namespace {

using namespace engine;
using namespace yard;

// The bones become objects under Body, which the ragdoll takes as its skeleton. The puppet starts
// in the state "Dead".
constexpr const char* kPerson = R"(
local rig = require("lib/rigs/biped").rig {}
return object "Person" {
  object "Body" { bone_objects(rig.bones) },
  require("lib/ragdoll").biped(rig, { skeleton = ref "../Body", simple = true, puppet = { state = "Dead" } }),
})";

// Takes the full size, where Bullet's own box shape in the bare yard takes half of it.
void AddBox(Vec3 place, Vec3 size) {
    Object& box = Object::Create("Box");
    box.SetPosition(place);
    box.AddComponent<BoxCollider>().SetSize(size);
}

// Places, kicks and rays come from the same helpers as the bare yard's, so the ratio shows what
// the engine adds. A change to one yard must be made in the other.
const Measurement kRagdollCost("ragdolls", [](Report& report) {
    TestWorld world;
    AddBox(kGroundPlace, kGroundSize);
    for (int i = 0; i < kBoxes; ++i) AddBox(BoxPlace(i), kBoxSize);
    world.AddFile("person", kPerson);
    std::vector<Ref<Puppet>> puppets;
    puppets.reserve(kRagdolls);
    for (int i = 0; i < kRagdolls; ++i) {
        puppets.push_back(Instantiate(Prefab::Load("person"), RagdollPlace(i), kNoRotation)
                              .GetComponentInChildren<Puppet>());
    }
    // One step a frame, with each frame part of the way between two.
    world.Frames();
    // A frame outlasts a step by about 0.0001 of one, so even a thousand frames gain only a tenth
    // of a step.
    Time::SetFixedStep(TestWorld::kFrame * 0.9999f);

    int steps = 0;
    // The 100 warm-up frames kick each puppet once, and the 600 timed ones six times more.
    const Samples limp(kWarmUp, kSteps, [&] {
        puppets[KickedAt(steps++)]->Pelvis()->AddForce(kKick, ForceMode::VelocityChange);
        world.Frames();
        for (int i = 0; i < kRays; ++i) Physics::Linecast(RayStart(i), RayStart(i) + kRay);
    });
    report.AddRatio("ragdoll_ratio", limp.Median(), 1.5, "the same through the engine, bones included");

    for (const Ref<Puppet>& puppet : puppets) puppet->SetEnabled(false);
    // No kicks and no rays here, yet the ratio is still to the full floor, hence the small budget.
    const Samples still(kWarmUp, kSteps, [&] { world.Frames(); });
    report.AddRatio("still_ratio", still.Median(), 0.02, "the same boxes, with the puppets disabled");
    // Nothing in main catches this, so an error logged in the world ends the run before the table,
    // though the figures' own lines are already out.
    for (const std::string& error : world.TakeErrors()) throw std::runtime_error(error);
});

}  // namespace
}  // namespace bench

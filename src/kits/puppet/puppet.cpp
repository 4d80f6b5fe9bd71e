/*
 * Couples a skeleton's bones with ragdoll bodies, in one direction or the other. While the puppet
 * is alive and following, the bodies are moved onto the animated bones and the bones' velocities
 * are measured; otherwise, when dead or frozen, the bones are mapped onto the bodies. `Refresh`
 * switches the bodies over when the wanted activity changes, and `Pose` does the work of a frame.
 * On coming back to life the bones blend from the fallen pose into the animation. `muscles[0]` is
 * taken to be the pelvis.
 */
#include "kits/puppet/puppet.h"

#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kFastestBone = 60;        // m/s; anything faster was put somewhere else
constexpr float kVelocityMemory = 0.04f;  // seconds
constexpr float kFarthestRise = 4;        // metres

}  // namespace

/// Poses the enabled puppets after the animation.
class PuppetStage {
public:
    PuppetStage() {
        AddFrameHook(Phase::Posing, [this] {
            // By index, since a puppet enabled or disabled during a pose changes the list and
            // could invalidate iterators.
            for (size_t i = 0; i < puppets.size(); ++i) puppets[i]->Guard([&] { puppets[i]->Pose(); });
        });
    }

    std::vector<Puppet*> puppets;
};

REGISTER_TYPE(Puppet);

void Puppet::Muscle::Describe(Fields<Muscle>& f) {
    f.Required("bone", &Muscle::boneName);
    f.Required("body", &Muscle::body);
}

void Puppet::Describe(Fields<Puppet>& f) {
    f.Required("skeleton", &Puppet::skeleton);
    f.Required("muscles", &Puppet::muscles);
    f.Property("state", &Puppet::State, &Puppet::SetState);
    f.Property("mode", &Puppet::Mode, &Puppet::SetMode);
    f.Property("mappingWeight", &Puppet::MappingWeight, &Puppet::SetMappingWeight);
    f.Field("riseTime", &Puppet::riseTime);
}

void Puppet::Awake() {
    for (Muscle& muscle : muscles) {
        muscle.bone = skeleton->FindDescendant(muscle.boneName);
        if (!muscle.bone) LogError("{}: the skeleton has no bone \"{}\"", Owner().Path(), muscle.boneName);
    }
    std::erase_if(muscles, [](const Muscle& muscle) { return !muscle.bone; });
    if (!Pelvis()) return;
    // Joints take their pose of rest as they wake, which must be before any body is moved.
    Pelvis()->Owner().SetActive(true);
    Pelvis()->Owner().SetActive(false);
}

void Puppet::OnEnable() {
    Service<PuppetStage>().puppets.push_back(this);
    Refresh();
}

void Puppet::OnDisable() {
    std::erase(Service<PuppetStage>().puppets, this);
    Refresh();
}

void Puppet::SetState(PuppetState value) {
    state = value;
    Refresh();
}

void Puppet::SetMode(PuppetMode value) {
    mode = value;
    Refresh();
}

// The order matters: a dead puppet goes limp even when its mode is disabled, as the mode counts
// only for one that is neither dead nor frozen.
Puppet::Activity Puppet::WantedActivity() const {
    if (!IsLive()) return Activity::Off;
    if (state == PuppetState::Dead) return Activity::Limp;
    if (state == PuppetState::Frozen) return Activity::Held;
    return mode == PuppetMode::Disabled ? Activity::Off : Activity::Following;
}

void Puppet::Refresh() {
    const Activity before = std::exchange(activity, WantedActivity());
    if (activity == before || !Pelvis()) return;
    Pelvis()->Owner().SetActive(activity != Activity::Off);
    if (activity == Activity::Off) return;

    // Coming from Limp or Held, the bodies stay where they lie.
    if (before == Activity::Off || before == Activity::Following) MoveBodiesToBones();
    for (Muscle& muscle : muscles) {
        muscle.body->SetKinematic(activity != Activity::Limp);
        // A puppet that dies in mid-stride hands its measured bone velocities to the bodies, so
        // the fall carries the motion on.
        muscle.body->SetVelocity(before == Activity::Following ? muscle.velocity : kZero);
        muscle.velocity = kZero;
    }
    // The last positions may be old by now, so the next measurement only records new ones.
    tracked = false;
}

void Puppet::Pose() {
    if (muscles.empty()) return;
    if (state != PuppetState::Alive) return MapBonesToBodies();
    if (std::exchange(mapped, false)) BeginRising();
    // Comes before the bodies are moved, so that they follow the blended pose.
    if (rising > 0) Rise();
    if (activity != Activity::Following) return;
    MoveBodiesToBones();
    TrackVelocities();
}

void Puppet::MoveBodiesToBones() {
    for (const Muscle& muscle : muscles)
        muscle.body->Owner().SetPose(muscle.bone->Position(), muscle.bone->Rotation());
}

void Puppet::TrackVelocities() {
    const float delta = Time::Delta();
    if (delta <= 0) return;
    for (Muscle& muscle : muscles) {
        const Vec3 position = muscle.bone->Position();
        // The last position is replaced even when the sample is then dropped, so a jump costs one
        // sample: 1 m in 0.01 s is 100 m/s, over the limit, and the old average stays.
        const Vec3 velocity = (position - std::exchange(muscle.lastPosition, position)) / delta;
        if (!tracked || Length(velocity) > kFastestBone) continue;
        muscle.velocity = Lerp(muscle.velocity, velocity, delta / kVelocityMemory);
    }
    tracked = true;
}

// Only the pelvis is moved; the other bones are turned, and so keep their lengths.
void Puppet::MapBonesToBodies() {
    mapped = true;
    Object& pelvis = *muscles[0].bone;
    const Vec3 limpPosition = pelvis.Parent()->InverseTransformPoint(Pelvis()->Owner().Position());
    pelvis.SetLocalPosition(
        Lerp(pelvisPosition.Animated(pelvis.LocalPosition()), limpPosition, mappingWeight));
    pelvisPosition.written = pelvis.LocalPosition();
    pelvisPosition.fallen = pelvis.Position();

    // Parents must stand before their children in `muscles`, since turning a parent later would
    // carry a child off the rotation it was given here.
    for (Muscle& muscle : muscles) {
        Object& bone = *muscle.bone;
        const Quat animated = muscle.rotation.Animated(bone.LocalRotation());
        bone.SetRotation(muscle.body->Owner().Rotation());
        if (mappingWeight < 1) bone.SetLocalRotation(Slerp(animated, bone.LocalRotation(), mappingWeight));
        muscle.rotation.fallen = muscle.rotation.written = bone.LocalRotation();
    }
    // Replaces the local rotation from the loop with the world one, which `BeginRising` brings
    // into the parent's frame.
    muscles[0].rotation.fallen = pelvis.Rotation();
}

// The character has usually just been put where the ragdoll lay, so the pelvis was remembered in the world.
void Puppet::BeginRising() {
    const Object& above = *muscles[0].bone->Parent();
    // A pelvis left too far away starts from its animated place instead of sliding across the
    // world.
    const bool carriedOff =
        Distance(pelvisPosition.fallen, above.Position()) > kFarthestRise * above.WorldScale().y;
    pelvisPosition.fallen =
        carriedOff ? pelvisPosition.animated : above.InverseTransformPoint(pelvisPosition.fallen);
    muscles[0].rotation.fallen = Inverse(above.Rotation()) * muscles[0].rotation.fallen;
    rising = 1;
}

void Puppet::Rise() {
    // Falls from 1 to 0 over `riseTime`; at 0.25 the fallen pose still weighs about 0.16. A
    // `riseTime` of 0 ends the blend at once, without dividing.
    rising = riseTime > 0 ? MoveTowards(rising, 0, Time::Delta() / riseTime) : 0;
    const float weight = SmoothStep(0, 1, rising);
    Object& pelvis = *muscles[0].bone;
    pelvis.SetLocalPosition(
        Lerp(pelvisPosition.Animated(pelvis.LocalPosition()), pelvisPosition.fallen, weight));
    pelvisPosition.written = pelvis.LocalPosition();
    for (Muscle& muscle : muscles) {
        Channel<Quat>& rotation = muscle.rotation;
        muscle.bone->SetLocalRotation(
            Slerp(rotation.Animated(muscle.bone->LocalRotation()), rotation.fallen, weight));
        rotation.written = muscle.bone->LocalRotation();
    }
}

}  // namespace engine

// Props that keep up with something else.

#include "engine/content/describe.h"
#include "engine/graphics/projector.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

// Keeps the distance and direction from its target that it had in the scene, without turning with
// it.
class RelativePosition : public Behaviour {
public:
    static void Describe(Fields<RelativePosition>& f) { f.Required("target", &RelativePosition::target); }

private:
    void Awake() override { offset = Owner().Position() - target->Position(); }
    // The offset is in world axes: if it starts 2 above the target, then with the target at (10,
    // 1, 0) this goes to (10, 3, 0), however the target is turned.
    void FixedUpdate() override { Owner().SetPosition(target->Position() + offset); }

    Ref<Object> target;
    Vec3 offset;
};

// Flies after its target, and rests once it is near enough.
class FlyFollower : public Behaviour {
public:
    static void Describe(Fields<FlyFollower>& f) {
        f.Required("target", &FlyFollower::target);
        f.Field("speed", &FlyFollower::speed);
        f.Field("distance", &FlyFollower::distance);
    }

private:
    void FixedUpdate() override {
        if (Distance(Owner().Position(), target->Position()) <= distance) return;
        // Each step covers a share of what is left: a speed of 5 and a delta of 0.02 close a tenth
        // of the gap, so it slows down as it gets nearer.
        Owner().SetPosition(Lerp(Owner().Position(), target->Position(), Time::Delta() * speed));
    }

    Ref<Object> target;
    float speed = 100;   // the share of the gap closed in a second
    float distance = 2;  // metres within which it rests
};

// Copies the x of `t`, and keeps its own y and z.
class FollowX : public Behaviour {
public:
    static void Describe(Fields<FollowX>& f) { f.Required("t", &FollowX::t); }

private:
    void Update() override {
        const Vec3 here = Owner().Position();
        Owner().SetPosition({t->Position().x, here.y, here.z});
    }

    Ref<Object> t;
};

/// Stays under, or over, the creature.
class UnderGround : public UpdateFromExSerialized {
    void UpdateMe() override {
        const Vec3 creature = BrambokManager::DPosition();
        // Its own height is kept, so it does not rise with a creature that jumps.
        Owner().SetPosition({creature.x, Owner().Position().y, creature.z});
    }
};

// Pulls itself towards its target by a velocity that is damped on each update.
class SmoothTracker : public UpdateFromEx {
public:
    static void Describe(Fields<SmoothTracker>& f) {
        f.Required("m_target", &SmoothTracker::m_target);
        f.Field("m_speed", &SmoothTracker::m_speed);
        f.Field("m_attenuation", &SmoothTracker::m_attenuation);
    }

private:
    void UpdateMe() override {
        m_velocity += (m_target->Position() - Owner().Position()) * m_speed;
        // This turns the velocity into a step for the frame, so Translate takes it as it is. With
        // the defaults, a gap of 1 metre and a delta of 0.02, 5 becomes 5 * 0.01, a move of 0.05
        // metres, and a hundredth of that step carries over to the next frame.
        m_velocity *= m_attenuation * Time::Delta();
        Owner().Translate(m_velocity, Space::World);
    }

    Ref<Object> m_target;
    float m_speed = 5;
    float m_attenuation = 0.5f;
    Vec3 m_velocity;  // the last frame's step
};

/// Has a projector go with its parent without turning with it.
class ProjectorsDirection : public UpdateFromEx {
public:
    static void Describe(Fields<ProjectorsDirection>& f) {
        f.Field("ignoreLayers", &ProjectorsDirection::ignoreLayers);
    }

private:
    void Start() override {
        buffer = Owner().Position() - Owner().Parent()->Position();
        r = Owner().Rotation();
        GetComponent<Projector>()->ignoreLayers = ignoreLayers;
    }

    // Offset and rotation are both world values from Start. Writing them again on each update
    // undoes what the parent's turning has done to this object.
    void UpdateMe() override { Owner().SetPose(Owner().Parent()->Position() + buffer, r); }

    Quat r = kNoRotation;
    Vec3 buffer;
    LayerMask ignoreLayers;
};

/// The construction robot, which gets in the creature's way beyond a circle as wide as this object's scale.
class DevelopingArea : public UpdateFromEx {
public:
    static void Describe(Fields<DevelopingArea>& f) {
        f.Required("developper", &DevelopingArea::developper);
        f.Required("topArm", &DevelopingArea::topArm);
        f.Required("buttomArm", &DevelopingArea::buttomArm);
        f.Required("lookTarget", &DevelopingArea::lookTarget);
        f.Field("distance", &DevelopingArea::distance);
        f.Field("speed", &DevelopingArea::speed);
    }

private:
    void Start() override {
        dHitBox = BrambokManager::Instance()->HitBox();
        // Half the width along X is the radius, so a scale of 20 gives a circle of 10. The other
        // axes are not read.
        r = Owner().LocalScale().x / 2;
        armY = buttomArm->Position().y;
    }

    void UpdateMe() override {
        const Vec3 outward = dHitBox->Position() - Owner().Position();
        // The length includes any difference in height. Being longer than the radius, the vector
        // is not zero and can be normalized.
        if (glm::length(outward) > r) HeadOff(Normalized(outward));
        const Vec3 top = topArm->Position();
        // The lower arm takes its place under the upper one after HeadOff, which may have moved
        // that, and keeps the height it had at Start.
        buttomArm->SetPosition({top.x, armY, top.z});
    }

    void HeadOff(Vec3 outward) const {
        // The target lies on the line from the centre through the creature, farther out: with the
        // creature 12 metres from the centre, it is at 14, so the robot stands in its way.
        const Vec3 target = dHitBox->Position() + outward * distance;
        developper->SetPosition(Lerp(developper->Position(), target, Time::Delta() * speed));
        topArm->LookAt(lookTarget->Position());
        // LookAt can also tilt the arm up or down. Keeping only the angle about Y leaves it level,
        // so this has to come second.
        topArm->SetLocalEulerAngles({0, topArm->LocalEulerAngles().y, 0});
    }

    Ref<Object> developper, topArm, buttomArm, lookTarget;
    float distance = 2;  // metres beyond the creature
    float speed = 1;
    Ref<Object> dHitBox;
    float r = 0;
    float armY = 0;
};

REGISTER_TYPE(RelativePosition);
REGISTER_TYPE(FlyFollower);
REGISTER_TYPE(FollowX);
REGISTER_TYPE(UnderGround);
REGISTER_TYPE(SmoothTracker);
REGISTER_TYPE(ProjectorsDirection);
REGISTER_TYPE(DevelopingArea);

}  // namespace game

/*
 * Holds small behaviours for the parts of vehicles. The wheel folder and the pose restorer act
 * when their methods are called, while the others run from the frame and physics callbacks of
 * `UpdateFromEx`, turning stick, button or body state straight into motion or weapon calls. They
 * share no state with one another.
 */
#include "game/city/vehicles/vehicle_parts.h"

#include "engine/content/describe.h"
#include "engine/graphics/debug_lines.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/equipment/d_equipment.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

REGISTER_TYPE(VehicleTire);

void VehicleTire::Describe(Fields<VehicleTire>& f) {
    f.Field("Tires", &VehicleTire::Tires);
    f.Field("TargetAngle", &VehicleTire::TargetAngle);
    f.Field("duration", &VehicleTire::duration);
    f.Field("ease", &VehicleTire::ease);
}

void VehicleTire::ChangeTire_SF(bool isTween) {
    constexpr float kTweenedAngle = -70;
    // An empty list is filled from the owner's direct children. Once filled it is kept, so
    // children added later are not turned.
    if (Tires.empty()) Tires.assign(Owner().Children().begin(), Owner().Children().end());
    for (const Ref<Object>& tire : Tires) {
        // The x and y angles are handed back as they were read, so that just z is set.
        const Vec3 angles = tire->LocalEulerAngles();
        if (isTween) {
            Tween::LocalRotate(*tire, Euler(angles.x, angles.y, kTweenedAngle), duration).SetEase(ease);
        } else {
            tire->SetLocalEulerAngles({angles.x, angles.y, TargetAngle});
        }
    }
}

REGISTER_TYPE(VehiclePostionSetter);

void VehiclePostionSetter::Describe(Fields<VehiclePostionSetter>& f) {
    f.Field("Targets", &VehiclePostionSetter::Targets);
}

void VehiclePostionSetter::Start() {
    for (const Ref<Object>& target : Targets) {
        InitLocalPositions.push_back(target->LocalPosition());
        InitLocalRotations.push_back(target->LocalRotation());
    }
}

void VehiclePostionSetter::PositionInit() {
    Log("PositionInit");
    // `Start` saves one pose for each target, in the same order. Before it has run the counts
    // differ, and a call then moves nothing instead of reading past the end of the saved lists.
    if (Targets.size() != InitLocalPositions.size()) return;
    for (size_t i = 0; i < Targets.size(); ++i) {
        Targets[i]->SetLocalPose(InitLocalPositions[i], InitLocalRotations[i]);
    }
}

/// Turns the wheels of a two-wheeled scooter, and leans its body, with the move stick.
class SegwayRide : public UpdateFromEx {
public:
    static void Describe(Fields<SegwayRide>& f) {
        f.Field("tire_speed", &SegwayRide::tire_speed);
        f.Required("tire_r", &SegwayRide::tire_r);
        f.Required("tire_l", &SegwayRide::tire_l);
        f.Required("segwayBody", &SegwayRide::segwayBody);
    }

private:
    void UpdateMe() override {
        const Vec2 stick = InputUtility::LeftStick();
        // Forward drives both wheels alike, and sideways drives them against each other. At the
        // default speed a stick at (1, 0) turns the left wheel at 1000 degrees a second and the
        // right at -1000, while (0, 1) gives both 1000.
        tire_l->Rotate(kUp * ((stick.y + stick.x) * Time::Delta() * tire_speed));
        tire_r->Rotate(kUp * ((stick.y - stick.x) * Time::Delta() * tire_speed));
        // The lean is set outright from the stick, with no easing: y of 1 gives 70 degrees, 0
        // gives 90 and -1 gives 110.
        segwayBody->SetLocalEulerAngles({-180, 90 - 20 * stick.y, 90});
    }

    float tire_speed = 1000;  // degrees a second
    Ref<Object> tire_r, tire_l, segwayBody;
};

REGISTER_TYPE(SegwayRide);

/// Sets its body's centre of mass, and gives it a steady lift.
class CenterOfMass : public UpdateFromEx {
public:
    static void Describe(Fields<CenterOfMass>& f) {
        f.Field("center", &CenterOfMass::center);
        f.Field("forceUp", &CenterOfMass::forceUp);
    }

private:
    void Awake() override { body = GetComponent<Rigidbody>(); }
    void Start() override { body->SetCenterOfMass(center); }
    // Added anew in each physics step, because a force acts for one step and the lift has to be
    // steady.
    void FixedUpdateMe() override { body->AddForce(kUp * forceUp); }
    void UpdateMe() override { DebugLines::Draw(Owner().Position(), body->WorldCenterOfMass()); }

    Vec3 center{0, -0.2f, 0};
    float forceUp = 0;  // newtons
    Ref<Rigidbody> body;
};

REGISTER_TYPE(CenterOfMass);

/// Fires the weapon that a vehicle carries.
class VehicleItemController : public UpdateFromEx {
public:
    static void Describe(Fields<VehicleItemController>& f) {
        f.Required("dEquipment", &VehicleItemController::dEquipment);
    }

private:
    void UpdateMe() override {
        if (InputUtility::GetButtonDown("Attack")) dEquipment->Use_Start();
        if (InputUtility::GetButtonUp("Attack")) dEquipment->Use_Finish();
    }

    Ref<DEquipment> dEquipment;
};

REGISTER_TYPE(VehicleItemController);

// Caps the speed of the listed bodies in each physics step and keeps their direction: at the
// default limit a velocity of (120, 0, 0) becomes (100, 0, 0).
class SpeedLimitter : public UpdateFromEx {
public:
    static void Describe(Fields<SpeedLimitter>& f) {
        f.Field("MaxMagnitude", &SpeedLimitter::MaxMagnitude);
        f.Field("RigidbodyList", &SpeedLimitter::RigidbodyList);
    }

private:
    void FixedUpdateMe() override {
        for (const Ref<Rigidbody>& body : RigidbodyList) {
            if (Length(body->Velocity()) > MaxMagnitude)
                body->SetVelocity(ClampLength(body->Velocity(), MaxMagnitude));
        }
    }

    float MaxMagnitude = 100;  // m/s
    std::vector<Ref<Rigidbody>> RigidbodyList;
};

REGISTER_TYPE(SpeedLimitter);

}  // namespace game

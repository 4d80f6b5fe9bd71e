/*
 * Shows what a vehicle does through skid marks, smoke and sparks. Each effect looks up the
 * SolidController above it in Start and keeps it. The skid marks and the smoke then read it in
 * Update, while the sparks wait for its collision event, which reaches them through OnVehicleHit.
 * The skid marks also need the wheel beside them, whose PhysicsHit tells where the road is.
 */
#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/city/vehicles/driving/skidmarks_manager.h"
#include "game/city/vehicles/driving/solid_controller.h"
#include "game/city/vehicles/driving/solid_wheel_behaviour.h"
#include "game/combat/pools/impact_manager.h"

namespace game {

/// An effect of the vehicle that it is on or under.
class SolidBehaviourExtender : public Behaviour {
protected:
    // An override of Start has to call this one, as SolidWheelSkidmarks does: otherwise
    // `controller` stays null and no hit arrives.
    void Start() override {
        controller = GetComponentInParent<SolidController>();
        controller->OnCollisionEnterWithOther.Add(*this, [this](const Collision& hit) { OnVehicleHit(hit); });
    }

    virtual void OnVehicleHit(const Collision&) {}

    Ref<SolidController> controller;
};

/// Beside a wheel: marks the road while the vehicle slides sideways.
class SolidWheelSkidmarks : public SolidBehaviourExtender {
public:
    static void Describe(Fields<SolidWheelSkidmarks>& f) {
        f.Field("MinimalSkidMarksSlideSpeed", &SolidWheelSkidmarks::MinimalSkidMarksSlideSpeed);
        f.Field("MaxSkidIntensity", &SolidWheelSkidmarks::MaxSkidIntensity);
    }

private:
    void Start() override {
        SolidBehaviourExtender::Start();
        wheel = GetComponent<SolidWheelBehaviour>();
        marks = FindObjectOfType<SkidmarksManager>();
        if (!marks) LogWarning("This class needs a SkidmarksManager in the scene. Please add one.");
    }

    void Update() override {
        const float slide = std::abs(controller->SlideSpeed);
        // Set by the wheel's own FixedUpdate and empty while the wheel is off the ground, hence
        // the test before each use.
        const auto& ground = wheel->PhysicsHit;
        // A boat's wheels run on the water, which keeps no mark.
        const bool onLand = ground && ground->object->Layer() != LayerNamed("Water");
        // A frame without a mark drops the trail, so the next slide starts a new one and is not
        // joined to the old one across the gap. At 7.5 m/s the intensity is 7.5 / 10 = 0.75; above
        // 10 m/s AddSkidMark clamps it to 1.
        lastIndex =
            marks && onLand && slide > MinimalSkidMarksSlideSpeed
                ? marks->AddSkidMark(ground->point, ground->normal, slide / MaxSkidIntensity, lastIndex)
                : SkidmarksManager::kNoMark;
    }

    // Sideways speeds in m/s: for the faintest mark, and the darkest.
    float MinimalSkidMarksSlideSpeed = 5;
    float MaxSkidIntensity = 10;
    Ref<SkidmarksManager> marks;
    Ref<SolidWheelBehaviour> wheel;
    int lastIndex = SkidmarksManager::kNoMark;
};

class SolidSmokesBehaviour : public SolidBehaviourExtender {
public:
    static void Describe(Fields<SolidSmokesBehaviour>& f) {
        f.Required("Smokes", &SolidSmokesBehaviour::Smokes);
    }

private:
    void Update() override {
        // One particle for each frame with the pedal pressed forward; a frame in which no time
        // passes gives none.
        if (controller->CurrentGasPedalAmount() > 0 && Time::Delta() > 0) Smokes->Emit(1);
    }

    Ref<ParticleSystem> Smokes;
};

class SolidObstacleParticlesEmitter : public SolidBehaviourExtender {
public:
    static void Describe(Fields<SolidObstacleParticlesEmitter>& f) {
        f.Required("Sparkles", &SolidObstacleParticlesEmitter::Sparkles);
        f.Field("MinimalSpeedForSparkles", &SolidObstacleParticlesEmitter::MinimalSpeedForSparkles);
    }

private:
    void OnVehicleHit(const Collision& hit) override {
        // By now a head-on crash has stopped the vehicle, so the speed of the impact counts too.
        const float speed = std::max(controller->Speed(), Length(hit.relativeVelocity));
        // Without a contact there is no place for the sparks. The limit itself is still too slow:
        // by default 5 m/s gives nothing.
        if (hit.contacts.empty() || speed <= static_cast<float>(MinimalSpeedForSparkles)) return;
        const ContactPoint& contact = hit.contacts.front();
        // Moved before Play, so that the burst starts at the point of contact.
        Sparkles->Owner().SetPosition(contact.point);
        Sparkles->Play();
        ImpactManager::PlayImpact(ImpactManager::VehicleCollision, contact.point, contact.normal);
    }

    Ref<ParticleSystem> Sparkles;
    int MinimalSpeedForSparkles = 5;  // m/s
};

REGISTER_TYPE(SolidWheelSkidmarks);
REGISTER_TYPE(SolidSmokesBehaviour);
REGISTER_TYPE(SolidObstacleParticlesEmitter);

}  // namespace game

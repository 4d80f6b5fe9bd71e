// The cows that milk drives along.

#include <span>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/city/vehicles/d_vehicle.h"
#include "game/city/vehicles/driving/solid_controller.h"
#include "game/creature/animal/animal_names.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/pitch_randomizer.h"
#include "game/shell/helpers/transform_extension.h"
#include "game/shell/input/input_utility.h"

namespace game {
namespace {

constexpr float kWalking = 0.1f;  // of the stick

}  // namespace

/// A cow on a jet of milk, which pushes her the way the stick points on the screen.
class CowMilkController : public UpdateFromEx {
public:
    static void Describe(Fields<CowMilkController>& f) {
        f.Required("rig", &CowMilkController::rig);
        f.Field("force", &CowMilkController::force);
        f.Field("force_r", &CowMilkController::force_r);
        f.Field("forceMode", &CowMilkController::forceMode);
        f.Field("enabledForce", &CowMilkController::enabledForce);
        f.Field("enabledTorque", &CowMilkController::enabledTorque);
        f.Required("milk", &CowMilkController::milk);
        f.Required("randomizer", &CowMilkController::randomizer);
        f.Watch("isMilkActive", &CowMilkController::isMilkActive);
    }

private:
    void Start() override { dVehicle = GetComponent<DVehicle>(); }

    void UpdateMe() override {
        const Vec2 stick = BrambokManager::MoveInput();
        const Vec3 direction = Camera::Main()->Owner().TransformDirection({stick.x, stick.y, 0});
        SetMilk(Length(direction) > 1e-5f);
        if (enabledForce) rig->AddForce(direction * (force * Time::Delta()), forceMode);
        if (enabledTorque) rig->AddTorque(kUp * (stick.x * force_r * Time::Delta()), forceMode);
    }

    void SetMilk(bool on) {
        if (std::exchange(isMilkActive, on) == on) return;
        dVehicle->SetAttacking(on);
        if (!on) return milk->Stop();
        randomizer->Play();
        milk->Play();
    }

    Ref<Rigidbody> rig;
    float force = 100000, force_r = 100000;
    ForceMode forceMode = ForceMode::Force;
    bool enabledForce = true, enabledTorque = true;
    Ref<ParticleSystem> milk;
    Ref<PitchRandomizer> randomizer;
    bool isMilkActive = false;
    Ref<DVehicle> dVehicle;
};

/// A cow whose udder sprays while she flies. With `IsRiding` she follows a flying animal's animator beside
/// her.
class CowFly : public Behaviour {
public:
    /// A teat: where it is, and which way it points.
    struct Chikubi {
        static void Describe(Fields<Chikubi>& f) {
            f.Required("top", &Chikubi::top);
            f.Required("angle", &Chikubi::angle);
        }

        Ref<Object> top, angle;
    };

    static void Describe(Fields<CowFly>& f) {
        f.Required("animator_cow", &CowFly::animator_cow);
        f.Field("chikubis", &CowFly::chikubis);
        f.Required("particles", &CowFly::particles);
        f.Field("IsRiding", &CowFly::IsRiding);
        f.Required("moo", &CowFly::moo);
        f.Action("Moo", &CowFly::Moo);
    }

    void MilkStart() {
        Moo();
        animator_cow->SetBool("isFlying", true);
        for (const Ref<ParticleSystem>& jet : Jets()) jet->Play();
    }
    void MilkFinish() {
        animator_cow->SetBool("isFlying", false);
        for (const Ref<ParticleSystem>& jet : Jets()) jet->Stop();
    }
    void Moo() { moo->Play(); }

private:
    void Start() override { animator_dragon = GetComponent<Animator>(); }

    void Update() override {
        if (!IsRiding) return;
        const bool flying = animator_dragon->GetBool(Hash::Fly);
        if (animator_cow->GetBool("isFlying") != flying) flying ? MilkStart() : MilkFinish();
        const float motion =
            animator_dragon->GetFloat(Hash::Vertical) + animator_dragon->GetFloat(Hash::Horizontal);
        animator_cow->SetBool("isWalking", std::abs(motion) > kWalking);
    }

    /// One for each teat; a jet with no teat stays dry.
    std::span<const Ref<ParticleSystem>> Jets() const {
        return std::span(particles).first(std::min(particles.size(), chikubis.size()));
    }

    Ref<Animator> animator_dragon, animator_cow;
    std::vector<Chikubi> chikubis;
    std::vector<Ref<ParticleSystem>> particles;
    bool IsRiding = true;
    Ref<AudioSource> moo;
};

/// The cow that is driven like a car. Q opens her udder for more power.
class CarCow : public Behaviour {
public:
    static void Describe(Fields<CarCow>& f) {
        f.Field("height_milk", &CarCow::height_milk);
        f.Required("solidController", &CarCow::solidController);
        f.Required("speedFX", &CarCow::speedFX);
    }

private:
    void Start() override {
        anim = GetComponent<Animator>();
        cowFly = GetComponent<CowFly>();
        height_normal = Owner().LocalPosition().y;
    }

    void Update() override {
        constexpr float kMilkForce = 1800, kNormalForce = 700;
        anim->SetBool("isWalking", InputUtility::LeftStick().y > kWalking);
        const bool milking = Input::Key("Q").held;
        solidController->EngineForce = milking ? kMilkForce : kNormalForce;
        TransformExtension::SetLocalPositionY(Owner(), milking ? height_milk : height_normal);
        speedFX->SetActive(milking);
        // On the change alone: started every frame, the moo would never get past its first instant.
        if (std::exchange(isMilking, milking) == milking) return;
        milking ? cowFly->MilkStart() : cowFly->MilkFinish();
    }

    Ref<Animator> anim;
    Ref<CowFly> cowFly;
    float height_normal = 0, height_milk = 0;
    Ref<SolidController> solidController;
    Ref<Object> speedFX;
    bool isMilking = false;
};

/// Only holds what a scene may dress a cow in.
class CowTypeChanger : public Behaviour {
public:
    static void Describe(Fields<CowTypeChanger>& f) {
        f.Field("mesh", &CowTypeChanger::mesh);
        f.Field("materials", &CowTypeChanger::materials);
    }

private:
    Ref<MeshRenderer> mesh;
    std::vector<SharedMaterial> materials;
};

/// Marks a city vehicle as a cow.
class VehicleChangerCow : public Behaviour {};

REGISTER_TYPE(CowMilkController);
REGISTER_TYPE(CowFly);
REGISTER_TYPE(CarCow);
REGISTER_TYPE(CowTypeChanger);
REGISTER_TYPE(VehicleChangerCow);

}  // namespace game

// A jet booster for a free-flying test body.

#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

// Switches a set of flames on and off together. It applies no force; BoosterController does that.
class Booster : public Behaviour {
public:
    static void Describe(Fields<Booster>& f) { f.Field("particles", &Booster::particles); }

    void BoostStart() const {
        for (const Ref<ParticleSystem>& flame : particles) flame->Play();
    }
    void BoostFinish() const {
        for (const Ref<ParticleSystem>& flame : particles) flame->Stop();
    }

private:
    std::vector<Ref<ParticleSystem>> particles;
};

REGISTER_TYPE(Booster);

/// While "Human" is held, the stick and Jump push the body about, as the camera sees it.
class BoosterController : public UpdateFromEx {
public:
    static void Describe(Fields<BoosterController>& f);

    void BoostStart();
    void BoostStop();
    void UpdateMe() override;

private:
    void Start() override;
    void Steer();
    void Burst(Vec3 direction);

    std::vector<Ref<Booster>> Boosters;
    Ref<Rigidbody> rigidbody;
    // boosterForce is applied whole in one burst, while the front and jump forces are multiplied
    // by the frame time. All stay at zero, and push nothing, until the described data sets them.
    float boosterForce = 0, boosterForce_front = 0, boosterForce_jump = 0, effectSpeed = 0;
    Ref<AudioSource> sfx_in_boost, sfx_exp_boost, sfx_end_boost;
    Ref<Object> boostExpObj;
    float boostCoolTime = 0.5f;  // seconds between sideways bursts
    float lastBoostTime = 0;
};

REGISTER_TYPE(BoosterController);

void BoosterController::Describe(Fields<BoosterController>& f) {
    f.Field("Boosters", &BoosterController::Boosters);
    f.Required("rigidbody", &BoosterController::rigidbody);
    f.Field("boosterForce", &BoosterController::boosterForce);
    f.Field("boosterForce_front", &BoosterController::boosterForce_front);
    f.Field("boosterForce_jump", &BoosterController::boosterForce_jump);
    f.Field("effectSpeed", &BoosterController::effectSpeed);
    f.Required("sfx_in_boost", &BoosterController::sfx_in_boost);
    f.Required("sfx_exp_boost", &BoosterController::sfx_exp_boost);
    f.Required("sfx_end_boost", &BoosterController::sfx_end_boost);
    f.Required("boostExpObj", &BoosterController::boostExpObj);
    f.Field("boostCoolTime", &BoosterController::boostCoolTime);
    f.Action("BoostStart", &BoosterController::BoostStart);
    f.Action("BoostStop", &BoosterController::BoostStop);
}

void BoosterController::Start() {
    // Counting from the start makes the first burst wait out the cool time as well.
    lastBoostTime = Time::Now();
    BoostStop();
}

void BoosterController::BoostStart() {
    for (const Ref<Booster>& booster : Boosters) booster->BoostStart();
    sfx_in_boost->Play();
}

void BoosterController::BoostStop() {
    for (const Ref<Booster>& booster : Boosters) booster->BoostFinish();
    sfx_in_boost->Stop();
    sfx_end_boost->Play();
    // Sideways motion ends at once but rising or falling goes on: a velocity of (3, -2, 5) becomes
    // (0, -2, 0).
    rigidbody->SetVelocity(kUp * rigidbody->Velocity().y);
}

void BoosterController::UpdateMe() {
    // No input is read while time runs slower than normal, so no boost starts, stops or steers
    // then.
    if (TimeScaleManager::TimeScale() < 1) return;
    if (InputUtility::GetButtonDown("Human")) BoostStart();
    if (InputUtility::GetButtonUp("Human")) BoostStop();
    if (InputUtility::GetButton("Human")) Steer();
}

void BoosterController::Steer() {
    constexpr float kPushed = 0.5f;  // of the stick's travel
    const Object& camera = Camera::Main()->Owner();
    // True for a press of the key or a push of the stick past half its travel, on the active
    // device.
    const auto flicked = [](const char* key, Control direction) {
        return Input::Key(key).pressed ||
               OneAxisInputControlExt::IsDown(InputUtility::ActiveDevice()[direction], kPushed);
    };
    if (flicked("A", Control::LeftStickLeft)) Burst(-camera.Right());
    if (flicked("D", Control::LeftStickRight)) Burst(camera.Right());

    const float ahead = InputUtility::LeftStick().y;
    // The stick acts as a switch here: 0.6 and 1.0 push equally hard, and -0.7 pushes just as hard
    // backwards. The direction is the camera's own, so looking down while pushing ahead drives the
    // body down.
    if (std::abs(ahead) > kPushed)
        rigidbody->AddForce(camera.Forward() * (Sign(ahead) * boosterForce_front * Time::Delta()));
    if (InputUtility::GetButton("Jump"))
        rigidbody->AddForce(camera.Up() * (boosterForce_jump * Time::Delta()));
}

void BoosterController::Burst(Vec3 direction) {
    // With the default 0.5, a burst at 10.0 s blocks one at 10.3 s and allows one at 10.5 s. If
    // left and right are pressed in the same frame, left wins, as Steer asks for it first.
    if (Time::Now() - lastBoostTime < boostCoolTime) return;
    lastBoostTime = Time::Now();
    sfx_exp_boost->Play();
    // The copy is activated explicitly, so it appears even if the object it is copied from is kept
    // inactive.
    Instantiate(*boostExpObj, boostExpObj->Position(), boostExpObj->Rotation()).SetActive(true);
    rigidbody->AddForce(direction * boosterForce);
}

}  // namespace game

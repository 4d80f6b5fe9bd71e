/*
 * Pushes the creature's current body upward while Jump is held off the ground, and runs the jet's
 * particles and sounds. Each update looks up the bodies if need be, refreshes the prompt, and then
 * either stops the jet or boosts. Boost starts the effects and JetStop ends them, each testing
 * whether they are playing so that it can be called every frame. Only the upright body is also
 * steered by the stick.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/equipment/d_equipment.h"
#include "game/creature/animal/animal.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/third_person_engine.h"
#include "game/creature/human/tp_player_input.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/ui_manager.h"

namespace game {
namespace {

constexpr float kPushesPerSecond = 30;
constexpr float kSteeringForce = 25000;  // times the length of the frame

// Does nothing without an interface, so callers need not test for one.
void ShowPrompt(bool shown) {
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->FlightUnitButton->SetActive(shown);
}

}  // namespace

/// The jet pack, which lifts the creature while Jump is held in the air.
class DEquip_FlightUnit : public DEquipment {
public:
    static void Describe(Fields<DEquip_FlightUnit>& f);

    void UpdateMe() override;

private:
    void OnDisable() override;
    void FindBodies();
    bool IsGrounded() const;
    void Boost();
    void SteerUpright();
    void JetStop();

    // Metres a second, gained thirty times a second.
    float force_Deer = 2;
    float force_Human = 1;
    Ref<ParticleSystem> jet;
    Ref<AudioSource> sfx_in_boost, sfx_exp_boost, sfx_end_boost;
    // Degrees a second, for each radian still to turn.
    float m_StationaryTurnSpeed = 180;
    float m_MovingTurnSpeed = 360;

    Ref<Rigidbody> rig_Deer, rig_Human;
    Ref<ThirdPersonEngine> engine;
    float m_TurnAmount = 0;  // radians
};

REGISTER_TYPE(DEquip_FlightUnit);

void DEquip_FlightUnit::Describe(Fields<DEquip_FlightUnit>& f) {
    f.Field("force_Deer", &DEquip_FlightUnit::force_Deer);
    f.Field("force_Human", &DEquip_FlightUnit::force_Human);
    f.Required("jet", &DEquip_FlightUnit::jet);
    f.Required("sfx_in_boost", &DEquip_FlightUnit::sfx_in_boost);
    f.Field("sfx_exp_boost", &DEquip_FlightUnit::sfx_exp_boost);
    f.Required("sfx_end_boost", &DEquip_FlightUnit::sfx_end_boost);
    f.Field("m_StationaryTurnSpeed", &DEquip_FlightUnit::m_StationaryTurnSpeed);
    f.Field("m_MovingTurnSpeed", &DEquip_FlightUnit::m_MovingTurnSpeed);
}

// Taking the piece off turns its object off, so the prompt is hidden here rather than left to a
// later update.
void DEquip_FlightUnit::OnDisable() {
    DEquipment::OnDisable();
    ShowPrompt(false);
}

void DEquip_FlightUnit::UpdateMe() {
    // One test stands for all three references, which are filled together and then kept.
    if (!rig_Deer) FindBodies();
    const bool canFly = IsEquipped && BrambokManager::StateIsNormalOrHuman();
    ShowPrompt(canFly);

    // This comes before the boost, so holding Jump on the ground does not light the jet: the
    // creature must have left the ground first.
    if (InputUtility::GetButtonUp("Jump") || IsGrounded()) return JetStop();
    if (canFly && InputUtility::GetButton("Jump")) Boost();
}

void DEquip_FlightUnit::FindBodies() {
    const BrambokManager& creature = *BrambokManager::Instance();
    rig_Deer = creature.Animator_Normal->GetComponent<Rigidbody>();
    rig_Human = creature.Animator_Human->GetComponent<Rigidbody>();
    engine = rig_Human->GetComponent<ThirdPersonEngine>();
}

bool DEquip_FlightUnit::IsGrounded() const {
    // Each body has its own record of touching the ground. In a state other than these two the
    // answer is false.
    if (BrambokManager::StateEquals(DSTATE::Human)) return engine->isGrounded;
    return BrambokManager::StateEquals(DSTATE::Normal) && !rig_Deer->GetComponent<Animal>()->isInAir;
}

void DEquip_FlightUnit::Boost() {
    // The sound's own state tells whether the jet is already running, so a held button starts the
    // effects once and not on every frame.
    if (!sfx_in_boost->IsPlaying()) {
        sfx_in_boost->Play();
        jet->Play();
    }
    // Scaling by the frame's length keeps the climb the same at any frame rate. With force_Deer at
    // 2, a frame of 0.02 seconds adds 2 * 0.02 * 30 = 1.2 metres a second.
    const Vec3 lift = kUp * (Time::Delta() * kPushesPerSecond);
    if (BrambokManager::StateEquals(DSTATE::Normal))
        return rig_Deer->AddForce(lift * force_Deer, ForceMode::VelocityChange);
    rig_Human->AddForce(lift * force_Human, ForceMode::VelocityChange);
    SteerUpright();
}

void DEquip_FlightUnit::SteerUpright() {
    const Object& camera = Camera::Main()->Owner();
    const Vec2 stick = InputUtility::LeftStick();
    // The camera's forward is not flattened, so pushing the stick forward while looking down also
    // drives the body downward.
    rig_Human->AddForce((camera.Forward() * stick.y + camera.Right() * stick.x) *
                        (kSteeringForce * Time::Delta()));

    Object& body = rig_Human->Owner();
    const Vec3 way =
        body.InverseTransformDirection(ClampLength(Flat(engine->InputController().RelativeInput()), 1));
    // The angle is measured from the body's own forward. Input straight to its right gives 1.57
    // radians, hence about 283 degrees a second at a speed of 180, and the turn slows as the body
    // comes round.
    m_TurnAmount = Normalized(way) == kZero ? 0 : std::atan2(way.x, way.z);
    body.Rotate(kUp * (m_StationaryTurnSpeed * m_TurnAmount * Time::Delta()));
}

void DEquip_FlightUnit::JetStop() {
    // Called on every frame spent on the ground, so without this test the end sound would start
    // again each time.
    if (!jet->IsPlaying()) return;
    jet->Stop();
    sfx_end_boost->Play();
    sfx_in_boost->Stop();
}

}  // namespace game

/*
 * Moves and turns an animated creature at rates set in its content, and passes the same rates to
 * its animator so that the pose matches the motion. Awake finds the animator, which the later
 * steps use unchecked, so the object must have one. FixedUpdate then does the work in each physics
 * step, while Hit, Attack and Shrink only set off animations. Nothing here changes or limits the
 * rates.
 */
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/game.h"

namespace game {

/// Swims at steady rates, and so round in a circle. Each rate is a share of its maximum.
class AnomalocarisCharacterScript : public Behaviour {
public:
    static void Describe(Fields<AnomalocarisCharacterScript>& f) {
        using Self = AnomalocarisCharacterScript;
        f.Field("anomalocarisSpeed", &Self::anomalocarisSpeed);
        f.Field("forwardSpeed", &Self::forwardSpeed);
        f.Field("turnSpeed", &Self::turnSpeed);
        f.Field("upDownSpeed", &Self::upDownSpeed);
        f.Field("maxTurnSpeed", &Self::maxTurnSpeed);
        f.Field("maxForwardSpeed", &Self::maxForwardSpeed);
        f.Action("Hit", &Self::Hit);
        f.Action("Attack", &Self::Attack);
        f.Action("Shrink", &Self::Shrink);
    }

    // The names of triggers and floats must match the parameters of the animator's controller.
    void Hit() { animator->SetTrigger("Hit"); }
    void Attack() { animator->SetTrigger("Attack"); }
    void Shrink() { animator->SetTrigger("Shrink"); }

private:
    void Awake() override { animator = GetComponent<Animator>(); }
    void Start() override { animator->speed = anomalocarisSpeed; }

    void FixedUpdate() override {
        animator->SetFloat("Forward", forwardSpeed);
        animator->SetFloat("Turn", turnSpeed);
        animator->SetFloat("UpDown", upDownSpeed);
        const float step = Time::Delta();
        // One maximum scales both axes: with the default 0.1, a forward rate of 1 and an upDown
        // rate of 0.5 give 0.1 metres a second ahead and 0.05 up.
        Owner().Translate(Vec3(0, upDownSpeed, forwardSpeed) * (maxForwardSpeed * step));
        // The turn is reversed while it swims backward, as with a car in reverse. A forward rate
        // of 0 counts as forward, so it can turn on the spot.
        Owner().Rotate(kUp * (maxTurnSpeed * turnSpeed * step * (forwardSpeed < 0 ? -1.0f : 1.0f)));
    }

    Ref<Animator> animator;
    float anomalocarisSpeed = 1;  // of the animation
    float forwardSpeed = 0;
    float turnSpeed = 0;
    float upDownSpeed = 0;
    float maxTurnSpeed = 0.001f;   // degrees a second
    float maxForwardSpeed = 0.1f;  // metres a second
};
REGISTER_TYPE(AnomalocarisCharacterScript);

}  // namespace game

// Props that turn.

#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace game {

/// Swings open for a visitor. It shuts only if the visitor has gone by the end of the delay.
class DoorOpener : public UpdateFromEx {
public:
    static void Describe(Fields<DoorOpener>& f) {
        f.Required("doorBoneTra", &DoorOpener::doorBoneTra);
        f.Field("openAngle", &DoorOpener::openAngle);
        f.Field("openSpeed", &DoorOpener::openSpeed);
        f.Field("closeDelay", &DoorOpener::closeDelay);
        f.Watch("isClosed", &DoorOpener::isClosed);
    }

private:
    // Entry clears the flag first, so further entries before an exit start no second swing. The
    // wait begins once the opening swing is complete: with the defaults, 0.5 seconds of swing and
    // then 1 real second.
    void OnTriggerEnter(Collider&) override {
        if (!isClosed) return;
        isClosed = false;
        Swing(openAngle).OnComplete(*this, [this] {
            AfterReal(closeDelay, [this] {
                if (isClosed) Swing(0);
            });
        });
    }

    void OnTriggerExit(Collider&) override { isClosed = true; }

    // The bone lies on its side.
    TweenHandle Swing(float angle) const {
        return Tween::LocalRotate(*doorBoneTra, Euler({0, angle, -90}), openSpeed);
    }

    Ref<Object> doorBoneTra;
    float openAngle = 120;
    float openSpeed = 0.5f;  // seconds
    float closeDelay = 1;    // real seconds
    // True when the last event was an exit or none has come yet. It says nothing of the bone's
    // angle, which may still be open.
    bool isClosed = true;
};

class BucketWheelRotation : public Behaviour {
public:
    static void Describe(Fields<BucketWheelRotation>& f) { f.Field("speed", &BucketWheelRotation::speed); }

private:
    void Update() override {
        constexpr float kDegreesPerSecond = -25;
        // The angle is kept in a field and not read back, since one rotation has several sets of
        // Euler angles. At speed 1 a full turn takes 360 / 25 = 14.4 seconds.
        angle += Time::Delta() * speed * kDegreesPerSecond;
        Owner().SetLocalEulerAngles({angle, 0, 0});
    }

    float speed = 1;
    float angle = 0;
};

/// Turns its target as the mouse is dragged.
class ObjectRotator : public Behaviour {
public:
    static void Describe(Fields<ObjectRotator>& f) {
        f.Required("target", &ObjectRotator::target);
        f.Field("rotationSpeed", &ObjectRotator::rotationSpeed);
        f.Field("reverse", &ObjectRotator::reverse);
        f.Action("DirectionChange", &ObjectRotator::DirectionChange);
    }

    void DirectionChange() { reverse = !reverse; }

private:
    void Update() override {
        const ButtonState button = Input::Mouse(0);
        if (!button.held) return;
        // The first frame of a drag turns nothing. It takes up the target's present angles and the
        // pointer's position, or the next frame would add the jump from where the last drag ended.
        if (button.pressed) {
            newAngle = Vec2(target->LocalEulerAngles());
        } else {
            const Vec2 moved = (Input::MousePosition() - lastMousePosition) * (reverse ? 1.0f : -1.0f);
            // The axes are swapped: a sideways drag turns about Y, an upright one about X.
            // Unreversed, 10 pixels to the right at a rotationSpeed.y of 0.5 takes 5 degrees off
            // Y.
            newAngle += Vec2(moved.y, moved.x) * rotationSpeed;
            target->SetLocalEulerAngles(Vec3(newAngle, 0));
        }
        lastMousePosition = Input::MousePosition();
    }

    Ref<Object> target;
    Vec2 rotationSpeed;  // degrees a pixel, about X and Y
    bool reverse = false;
    Vec2 lastMousePosition;
    Vec2 newAngle;
};

REGISTER_TYPE(DoorOpener);
REGISTER_TYPE(BucketWheelRotation);
REGISTER_TYPE(ObjectRotator);

}  // namespace game

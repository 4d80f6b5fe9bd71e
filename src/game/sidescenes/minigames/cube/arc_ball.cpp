/*
 * Keeps a camera on a sphere around the origin, looking at its centre. The position, `up` and
 * `right` carry over from frame to frame, and each Update builds the new ones from the last.
 */
#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"

namespace game {

/// A camera that the move stick rolls around the world's origin.
class ArcBall : public Behaviour {
public:
    static void Describe(Fields<ArcBall>& f) {
        f.Field("radius", &ArcBall::radius);
        f.Field("targetRadius", &ArcBall::targetRadius);
        f.Field("camSpeed", &ArcBall::camSpeed);
    }

private:
    void Start() override { Owner().SetPosition(kRight * radius); }

    void Update() override {
        // Scaling by radius keeps the turning speed equal at any distance: with camSpeed 1, a full
        // push of length 1 gives about 0.25 radians a second.
        const Vec2 push = BrambokManager::MoveInput() * (camSpeed * Time::Delta() * radius * 0.25f);
        const Vec3 outward = Normalized(Owner().Position() + right * push.x - up * push.y);
        // Both axes are rebuilt from the new direction and the previous `up`, not the world's, so
        // the camera can roll over the poles without flipping.
        right = Normalized(Cross(up, outward));
        up = Normalized(Cross(outward, right));
        // Closes a tenth of the gap each frame: 5, 5.3, 5.57 and on toward 8.
        radius = Lerp(radius, targetRadius, 0.1f);
        Owner().SetPosition(outward * radius);
        Owner().LookAt(kZero, up);
    }

    float radius = 5;
    float targetRadius = 8;
    float camSpeed = 1;
    Vec3 up = kUp;
    Vec3 right = kForward;
};

REGISTER_TYPE(ArcBall);

}  // namespace game

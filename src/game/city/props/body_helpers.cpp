// Props that nudge, calm and reset rigid bodies.

#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace game {
namespace {

// The angles of a random rotation serve merely as a direction. Normalizing them drops their size,
// so the strength comes from FORCE_SMALL alone, and VelocityChange leaves the body's mass out of
// it.
void SpinAtRandom(Rigidbody& body) {
    body.AddTorque(Normalized(ToEuler(Random().Rotation())) * DataAssetManager::Constant().FORCE_SMALL,
                   ForceMode::VelocityChange);
}

}  // namespace

/// Lets things pass through its colliders after a while.
class ColliderDisableTimer : public Behaviour {
public:
    static void Describe(Fields<ColliderDisableTimer>& f) {
        f.Field("Colliders", &ColliderDisableTimer::Colliders);
        f.Field("wait", &ColliderDisableTimer::wait);
    }

private:
    void Start() override {
        After(wait, [this] {
            for (const Ref<Collider>& collider : Colliders) {
                // The entries are checked when the wait is over, not at Start, so a collider that
                // has gone in the meantime is passed over. As a trigger, a collider still notices
                // contacts but no longer blocks anything.
                if (collider) collider->SetTrigger(true);
            }
        });
    }

    std::vector<Ref<Collider>> Colliders;
    float wait = 0;  // seconds
};

// Puts its body to sleep once, after remainTime seconds, and then removes itself.
class RigidbodySleep : public UpdateFromEx {
public:
    static void Describe(Fields<RigidbodySleep>& f) { f.Field("remainTime", &RigidbodySleep::remainTime); }

private:
    void UpdateMe() override {
        if ((counter += Time::Delta()) < remainTime) return;
        // This removes the component and not its object. The next line still uses the component,
        // so the order relies on Destroy taking effect later.
        Destroy(*this);
        GetComponent<Rigidbody>()->Sleep();
    }

    float remainTime = 5;  // seconds
    float counter = 0;
};

// Puts its body to sleep at the start, so that it rests where the scene has it until something
// disturbs it.
class RigidbodySleepStart : public Behaviour {
    void Start() override { GetComponent<Rigidbody>()->Sleep(); }
};

/// Tosses its body backwards, spinning, and hides it a little later.
class RigidBodyAddForceCustom : public UpdateFromEx {
public:
    static void Describe(Fields<RigidBodyAddForceCustom>& f) {
        f.Field("destroyTime", &RigidBodyAddForceCustom::destroyTime);
        f.Field("destroyObject", &RigidBodyAddForceCustom::destroyObject);
    }

private:
    void Start() override {
        // This comes before the return below, so an object without a body is not tossed but is
        // still hidden when the time is up.
        if (!destroyObject) destroyObject = Owner();
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        if (!body) return;
        SpinAtRandom(*body);
        // Half as far up as back: with up (0, 1, 0) and forward (0, 0, 1) it is (0, 0.5, -1),
        // about 1.12 long, so the toss is slightly stronger than FORCE_SMALL.
        const Vec3 way = Owner().Up() * 0.5f - Owner().Forward();
        body->AddForce(way * DataAssetManager::Constant().FORCE_SMALL, ForceMode::VelocityChange);
    }

    void UpdateMe() override {
        // The time goes on falling below 0, so a separate destroyObject that is shown again is
        // hidden at the next update.
        if ((destroyTime -= Time::Delta()) <= 0 && destroyObject) destroyObject->SetActive(false);
    }

    float destroyTime = 3;  // seconds
    Ref<Object> destroyObject;
};

// Gives its body the spin without the toss, and does nothing when there is no body.
class RigidbodyAddForce : public UpdateFromEx {
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::RigidbodyAddForce); }
    void Start() override {
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) SpinAtRandom(*body);
    }
};

/// Stands the bowling pins up again when P is pressed.
class BowlController : public Behaviour {
public:
    static void Describe(Fields<BowlController>& f) {
        f.Field("BowlObjs", &BowlController::BowlObjs);
        f.Field("returnTime", &BowlController::returnTime);
        f.Action("ReturnBowls", &BowlController::ReturnBowls);
    }

    void ReturnBowls() {
        // The two lists match by index, as Start stores one position for each pin. Before Start
        // there are no positions, and the loop does nothing.
        for (size_t i = 0; i < BowlPositions.size(); ++i) {
            if (BowlObjs[i]) Return(*BowlObjs[i], BowlPositions[i]);
        }
    }

private:
    void Start() override {
        for (const Ref<Object>& bowl : BowlObjs) BowlPositions.push_back(bowl->Position());
    }

    void Update() override {
        if (Input::Key("P").pressed) ReturnBowls();
    }

    void Return(Object& bowl, Vec3 position) const {
        const Ref<Rigidbody> body = bowl.GetComponent<Rigidbody>();
        // While kinematic, the body ignores gravity and knocks, which would otherwise work against
        // the tweens.
        body->SetKinematic(true);
        Tween::Move(bowl, position, returnTime).SetEase(Ease::InQuad);
        // Only positions were stored, so a pin ends with no rotation, whatever it had at first.
        // Both tweens last returnTime, so the end of this one is enough to tell when physics may
        // take over again.
        Tween::Rotate(bowl, kNoRotation, returnTime).SetEase(Ease::InQuad).OnComplete(*body, [body] {
            body->SetKinematic(false);
        });
    }

    std::vector<Ref<Object>> BowlObjs;
    std::vector<Vec3> BowlPositions;
    float returnTime = 1;  // seconds
};

REGISTER_TYPE(ColliderDisableTimer);
REGISTER_TYPE(RigidbodySleep);
REGISTER_TYPE(RigidbodySleepStart);
REGISTER_TYPE(RigidBodyAddForceCustom);
REGISTER_TYPE(RigidbodyAddForce);
REGISTER_TYPE(BowlController);

}  // namespace game

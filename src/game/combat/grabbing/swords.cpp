// A sword that is picked up hangs unseen from the hand, which shows a model of its own.

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/grabbing/grabbable.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

class Katana : public Grabbable {
public:
    static void Describe(Fields<Katana>& f) {
        f.Required("katana", &Katana::katana);
        f.Required("effect", &Katana::effect);
    }

    void GrabbedStart() override {
        SoundManager::PlaySound(Sfx::KatanaDraw);
        // Neither hidden object may be the one with the held body: DGrabChecker::UpdateMe drops a
        // body whose object is inactive.
        Show(false);
        // The base call tells the enemy controller, which would otherwise not learn of the hold.
        Grabbable::GrabbedStart();
    }

    void GrabbedFinish() override {
        Show(true);
        Grabbable::GrabbedFinish();
    }

private:
    // Replaces whatever type the described field was given, and has to run before the first grab,
    // which reads it to pick the hand model.
    void Start() override { grabType = GrabType::Katana; }

    void Show(bool shown) {
        katana->SetActive(shown);
        effect->SetActive(shown);
    }

    Ref<Object> katana, effect;
};

REGISTER_TYPE(Katana);

class Lightsaber : public Grabbable {
public:
    static void Describe(Fields<Lightsaber>& f) {
        f.Required("light", &Lightsaber::light);
        f.Required("rigidbody", &Lightsaber::rigidbody);
        f.Field("useKinematic", &Lightsaber::useKinematic);
    }

    void GrabbedStart() override {
        // A kinematic body would not follow the joint, so it is released before DGrabChecker
        // connects it.
        if (useKinematic) rigidbody->SetKinematic(false);
        SoundManager::PlaySound(Sfx::BeamBladeOn);
        light->SetActive(false);
        Grabbable::GrabbedStart();
    }

    // Leaves the body non-kinematic, so a dropped sword moves under physics from then on.
    void GrabbedFinish() override {
        light->SetActive(true);
        Grabbable::GrabbedFinish();
    }

private:
    void Start() override {
        if (useKinematic) rigidbody->SetKinematic(true);
        grabType = GrabType::Lightsaber;
    }

    Ref<Object> light;
    Ref<Rigidbody> rigidbody;
    bool useKinematic = true;  // it stays where it is put until it is first taken
};

REGISTER_TYPE(Lightsaber);

}  // namespace game

// Props that decide what is there: by chance, by platform, or when told.

#include "engine/content/describe.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Hides each child with a chance of `percent`.
class RandomActiveChildren : public UpdateFromEx {
public:
    static void Describe(Fields<RandomActiveChildren>& f) {
        f.Field("percent", &RandomActiveChildren::percent);
    }

private:
    void Start() override {
        // The loop runs over a copy of the list, so that nothing set off by SetActive can change
        // it under the loop.
        for (Object* child : std::vector(Owner().Children())) {
            // The draw is a whole number from 0 to 99, and each child gets its own: at 30, a child
            // is hidden on the draws 0 to 29.
            if (Random().Range(0, 100) < percent) child->SetActive(false);
        }
    }

    int percent = 50;
};

// Shows its object with a chance of `percent`, whereas in RandomActiveChildren the percentage is
// the chance of being hidden.
class RandomAppearance : public Behaviour {
public:
    static void Describe(Fields<RandomAppearance>& f) { f.Field("percent", &RandomAppearance::percent); }

private:
    // At 0 never, and at 100 always.
    void Start() override { Owner().SetActive(percent > static_cast<float>(Random().Range(0, 100))); }

    float percent = 100;
};

// Flips its object along X half the time.
class RandomMirror : public Behaviour {
    void Start() override {
        // The draw is 0 or 1. Multiplying the scale that is already there keeps its size, so (2,
        // 3, 2) becomes (-2, 3, 2).
        if (Random().Range(0, 2) == 1) Owner().SetLocalScale(Owner().LocalScale() * Vec3(-1, 1, 1));
    }
};

/// The platforms that something is meant for. This game counts as `PC` wherever it runs.
class PlatformChoice : public Behaviour {
public:
    static void Describe(Fields<PlatformChoice>& f) {
        f.Field("PC", &PlatformChoice::PC);
        f.Field("Xbox", &PlatformChoice::Xbox);
        f.Field("MS_Store", &PlatformChoice::MS_Store);
        f.Field("PS4", &PlatformChoice::PS4);
        f.Field("Switch", &PlatformChoice::Switch);
    }

protected:
    // The two classes derived from this below read PC alone, so with PC off and Switch on they
    // still switch their target off.
    bool PC = true, Xbox = true, MS_Store = true, PS4 = true, Switch = true;
};

// Applies the choice to one component, and leaves the object that holds it as it is.
class ActiveBehaviour : public PlatformChoice {
public:
    static void Describe(Fields<ActiveBehaviour>& f) { f.Required("behaviour", &ActiveBehaviour::behaviour); }

private:
    void Awake() override { behaviour->SetEnabled(PC); }

    Ref<Component> behaviour;
};

// Applies the choice to its whole object. Doing so in OnEnable as well as in Start means that
// while PC is off, an object that something else activates later is switched off again.
class ActivePlatform : public PlatformChoice {
    void OnEnable() override { Owner().SetActive(PC); }
    void Start() override { Owner().SetActive(PC); }
};

class PlayStationSetActive : public Behaviour {
public:
    static void Describe(Fields<PlayStationSetActive>& f) {
        f.Field("activePS", &PlayStationSetActive::activePS);
    }

private:
    // The flag is turned round: an object marked for PlayStation is switched off, and one left at
    // false is switched on.
    void Start() override { Owner().SetActive(!activePS); }

    bool activePS = false;
};

// Settles on the PC water by putting the mobile plane away, if there is one. The object in _pc is
// not touched, so it stays as the scene has it.
class WaterPlaneChanger : public Behaviour {
public:
    static void Describe(Fields<WaterPlaneChanger>& f) {
        f.Field("_pc", &WaterPlaneChanger::_pc);
        f.Field("_mobile", &WaterPlaneChanger::_mobile);
    }

private:
    void Awake() override {
        if (_mobile) _mobile->SetActive(false);
    }

    Ref<Object> _pc, _mobile;
};

class BeBeef : public Behaviour {
public:
    static void Describe(Fields<BeBeef>& f) {
        f.Required("cow", &BeBeef::cow);
        f.Required("beef", &BeBeef::beef);
        f.Action("LetsBeBeef", &BeBeef::LetsBeBeef);
    }

    void LetsBeBeef() {
        beef->SetActive(true);
        // The beef leaves its parent before the cow is hidden, because anything still under the
        // cow would vanish along with it.
        beef->SetParent(nullptr);
        cow->SetActive(false);
    }

private:
    Ref<Object> cow, beef;
};

/// Lets content make calls as an object comes to life.
class EventScript : public Behaviour {
public:
    static void Describe(Fields<EventScript>& f) {
        f.Field("onAwake", &EventScript::onAwake);
        f.Field("onStart", &EventScript::onStart);
        f.Field("onEnable", &EventScript::onEnable);
    }

private:
    void Awake() override { onAwake.Invoke(); }
    void Start() override { onStart.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }

    Event<> onAwake, onStart, onEnable;
};

// Marks for whoever edits a scene, which do nothing in play.
class TransformLocker : public Component {};
class ActionButtons : public Component {};
class Scaler : public Component {};
class RigidbodyManager : public Component {};
class LockObjects : public Component {};

REGISTER_TYPE(RandomActiveChildren);
REGISTER_TYPE(RandomAppearance);
REGISTER_TYPE(RandomMirror);
REGISTER_TYPE(PlatformChoice);
REGISTER_TYPE(ActiveBehaviour);
REGISTER_TYPE(ActivePlatform);
REGISTER_TYPE(PlayStationSetActive);
REGISTER_TYPE(WaterPlaneChanger);
REGISTER_TYPE(BeBeef);
REGISTER_TYPE(EventScript);
REGISTER_TYPE(TransformLocker);
REGISTER_TYPE(ActionButtons);
REGISTER_TYPE(Scaler);
REGISTER_TYPE(RigidbodyManager);
REGISTER_TYPE(LockObjects);

}  // namespace game

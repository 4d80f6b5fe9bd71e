/*
 * Three breakable objects that differ in what happens at the moment of breaking. Two keep the base
 * sequence and add to it, one before and one after, while the third arranges the protected steps
 * itself.
 */
#include "engine/content/describe.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/shell/achievements/steam_achievements.h"

namespace game {

// Unlocks an achievement, then breaks in the ordinary way.
class HealthDunkleosteus : public ObjectHasHealthBar {
public:
    void Destroy() override {
        SteamAchievements::Unlock(ACHVType::Dunkleosteus);
        ObjectHasHealthBar::Destroy();
    }
};

REGISTER_TYPE(HealthDunkleosteus);

/// Takes other objects with it.
class ObejctHasHealthBarDestroyer : public ObjectHasHealthBar {
public:
    static void Describe(Fields<ObejctHasHealthBarDestroyer>& f) {
        f.Field("ExplodeObjects", &ObejctHasHealthBarDestroyer::ExplodeObjects);
    }

    void Destroy() override {
        ObjectHasHealthBar::Destroy();
        for (const Ref<Object>& object : ExplodeObjects) {
            // Entries may be empty, and those are skipped.
            if (object) object->SetActive(false);
        }
    }

private:
    std::vector<Ref<Object>> ExplodeObjects;
};

REGISTER_TYPE(ObejctHasHealthBarDestroyer);

/// Raises an event instead of giving thrill or a chest.
class ObjectHasHealthBarWithEvent : public ObjectHasHealthBar {
public:
    static void Describe(Fields<ObjectHasHealthBarWithEvent>& f) {
        f.Field("destroyEvent", &ObjectHasHealthBarWithEvent::destroyEvent);
    }

    void Destroy() override {
        // Raised before the object is marked broken, so on a final blow the listeners still find
        // `hasBreak` false.
        destroyEvent.Invoke();
        RumbleHard();
        // Passing 0 instead of the default -1 makes a number float up from the empty bar.
        MarkBroken(*HPDisplayObj, 0);
        PlayExplosion();
        Explode();
    }

private:
    Event<> destroyEvent;
};

REGISTER_TYPE(ObjectHasHealthBarWithEvent);

}  // namespace game

#pragma once

#include "game/creature/attack_type.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Anything that can be smashed and is not an enemy. Its colliders must be on its own object.
class ObjectHasHealthBar : public UpdateFromEx {
public:
    static void Describe(Fields<ObjectHasHealthBar>& f);

    bool GetDamage(DAttackType dAttackType);
    /// Refused while disabled, and within `t` seconds of the last such blow.
    bool GetDamage(float damage, float t);
    virtual void GetDamage(float damage);
    /// Breaks it.
    virtual void Destroy();

    bool isInvincible = false;
    /// Divides the damage, and sizes the explosion and the thrill. At 0 any blow breaks it.
    float Durability = 1;
    float HP = 100;
    bool hasBreak = false;

protected:
    void Awake() override;
    /// Has its pieces cut ahead, so that breaking costs the frame little.
    void Start() override;

    // The steps of breaking, for subclasses to arrange.
    static void RumbleHard();
    /// Marks it broken, and shows the empty bar over `display`. A negative `shownDamage` shows no number.
    void MarkBroken(Object& display, float shownDamage = -1);
    void PlayExplosion() const;
    /// Turns `explodeObject` into flying pieces, and switches it off.
    void Explode() const;
    void Shake();

    Ref<Object> explodeObject;
    Ref<Object> HPDisplayObj;  // the bar follows it, and chests drop there

private:
    Vec3 originalScale = kOne;
    float lastDamagedTime = 0;
};

}  // namespace game

#pragma once

#include "engine/audio/audio_clip.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class DBlowOff;

/// The trigger that enemies' attacks hit. Its position is the creature's.
class DHitbox : public UpdateFromEx {
public:
    static void Describe(Fields<DHitbox>& f);

    // These say whether the blow was taken.
    bool GetDamage(float damage, bool activateRagdoll);
    /// Refused within `damageInterval` seconds of the last such blow.
    bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
    /// Flinches away from `from`, when on all fours.
    void GetDamageReaction(const Collider& collider, Vec3 from);
    void BeInvincible();

    void SetHitBoxPoint(Object& point);
    void SetHitBoxPoint_Normal() { SetHitBoxPoint(*HitboxPoint_Normal); }
    void SetHitBoxPoint_Human() { SetHitBoxPoint(*HitboxPoint_Human); }

    /// Degrees to the right of the collider's forward.
    static float HitAngle(const Collider& collider, Vec3 from);
    /// Counts sixths of a turn from the front: 1 to 3 on the right, and -1 to -3 on the left.
    static int AngleToIndex(float angle);

    bool IsInvincible = false;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::BrambokStatic); }
    void Start() override { SetHitBoxPoint_Normal(); }
    void OnDisable() override;
    void BlowOff();

    Ref<Object> HitboxPoint_Normal, HitboxPoint_Human;
    float invincibleTime = 0.5f;  // real seconds
    Ref<DBlowOff> blowOff;
    std::vector<Asset<AudioClip>> voices;
    float lastDamagedTime = 0;
    float invincibleUntil = 0;  // real time at which the open window ends
    RoutineHandle windowEnd;
};

}  // namespace game

#pragma once

#include "game/city/zone_type.h"
#include "game/creature/creature_types.h"
#include "game/shell/singletons/scene_singleton.h"
#include "game/shell/singletons/selectable.h"

namespace engine {
class Animator;
class Camera;
class Collider;
class Projector;
class Puppet;
class Rigidbody;
}  // namespace engine

namespace game {

class CameraShake;
class CamTargetController;
class DAttack;
class DBread;
class DGrabChecker;
class DEnemyChecker;
class DHitbox;
class DHuman;
class DEquipChecker;
class DMesh;
class DPhoto;
class DRider;
class DStatus;
class DTreasureChecker;
class HeadController;
class SpeedEffect;

/// The player's creature. It owns the creature's state, rearranges the creature whenever that changes,
/// and is how the rest of the game reaches the creature's parts.
class BrambokManager : public SceneSingleton<BrambokManager> {
public:
    static void Describe(Fields<BrambokManager>& f);

    // With no creature in the scene these give Normal, Deer and the origin.
    static DSTATE CurrentSTATEValue();
    static bool StateEquals(DSTATE dSTATE) { return CurrentSTATEValue() == dSTATE; }
    static bool StateIsNormalOrHuman() { return StateEquals(DSTATE::Normal) || StateEquals(DSTATE::Human); }
    static SkinType CurrentSkin();
    static void SetCurrentSkin(SkinType skin);
    static Vec3 DPosition();
    /// The move stick; zero while the game is paused or the creature is dead.
    static Vec2 MoveInput();
    static void InPauseCollider(bool active);

    void BecomeDeerFrom(DSTATE fromState);
    void BecomeHuman();
    /// Enters photo mode, or leaves it.
    void BecomePhoto();
    /// Ends every attack that is under way.
    void AttackFinish() const;
    /// Gets off whatever is ridden.
    void Dismount() const;
    void SetStartPosition();
    void SetPosition(ZoneType zone);
    void SetPosition_Air();

    /// What enemies aim at and look at. Its position is the creature's.
    Ref<Object> HitBox() const;

    /// Change it with `SetValueIfNotEqual`; the creature has been rearranged when that returns.
    Selectable<DSTATE> CurrentSTATE;
    bool IsNoDamage = false;
    bool IsMaxPower = false;

    Ref<HeadController> HeadControllerScript;
    Ref<DHitbox> DHitboxScript;
    Ref<DAttack> DAttackScript;
    Ref<DStatus> DStatusScript;
    Ref<DHuman> DHumanScript;
    Ref<SpeedEffect> SpeedEffectScript;
    Ref<DGrabChecker> DGrabCheckerScript;
    Ref<game::DTreasureChecker> DTreasureChecker;
    Ref<DBread> DBreadScript;
    Ref<DRider> DRiderScript;
    Ref<CamTargetController> CamTargetCTRL;
    Ref<CameraShake> CameraShakeScript;
    Ref<DEquipChecker> DEquipCheckerScript;
    Ref<DMesh> DMeshScript;
    Ref<DPhoto> DPhotoScript;
    Ref<game::DEnemyChecker> DEnemyChecker;
    Ref<Projector> ProjectorScript;
    Ref<Animator> Animator_Normal;
    Ref<Animator> Animator_Human;
    Ref<Camera> BrambokCamera;
    Ref<Puppet> BrambokPuppet;
    Ref<Rigidbody> BrambokPuppetPelvisRigidbody;
    Ref<Rigidbody> BrambokPuppetNeckRigidbody;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    Routine AfterStart();
    void StateChanged(DSTATE state);
    void OnNormal();
    void OnRagdoll();
    void OnRide();
    void OnHuman();
    void OnDead();
    void GetReadyToBeMoved();
    void SettleAfterMove();

    Ref<Collider> inPauseCollider;
};

}  // namespace game

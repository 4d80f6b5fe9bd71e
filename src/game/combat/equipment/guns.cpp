// The guns that change one step of `DEquip_Gun`. Only content names them.

#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "game/combat/damage/chain_saw_controller.h"
#include "game/combat/equipment/d_equip_gun.h"
#include "game/combat/projectiles/projectile_manager.h"
#include "game/creature/neck/ray_controller.h"
#include "game/sidescenes/extras/dlc_parent.h"
#include "kits/state_graph/state_graph.h"

namespace game {

// These six add no code of their own. What sets them apart is the values of the fields that the
// base describes, such as gunType and DAttackType.
class DEquip_AK47 : public DEquip_Gun {};
class DEquip_DesertEagle : public DEquip_Gun {};
class DEquip_GLA01 : public DEquip_Gun {};
class DEquip_GoldenGun : public DEquip_Gun {};
class DEquip_Remington : public DEquip_Gun {};
class DEquip_Rpg : public DEquip_Gun {};

REGISTER_TYPE(DEquip_AK47);
REGISTER_TYPE(DEquip_DesertEagle);
REGISTER_TYPE(DEquip_GLA01);
REGISTER_TYPE(DEquip_GoldenGun);
REGISTER_TYPE(DEquip_Remington);
REGISTER_TYPE(DEquip_Rpg);

/// The shotgun: each pellet strays further than the last.
class DEquip_SG01 : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_SG01>& f) {
        f.Field("bulletCount", &DEquip_SG01::bulletCount);
        f.Field("random", &DEquip_SG01::random);
    }

    // The base shot comes first, with the effects and a projectile straight at the aim, and the
    // pellets are added to it: a bulletCount of 5 makes six projectiles.
    void Fire() override {
        DEquip_Gun::Fire();
        Vec3 aim = AimPoint();
        for (int pellet = 0; pellet < bulletCount; ++pellet) {
            // The aim is not reset between pellets, so the offsets add up. With `random` at 5, the
            // first pellet strays at most 5 metres on each axis and the fifth at most 25.
            for (int axis = 0; axis < 3; ++axis) aim[axis] += Random().Range(-random, random);
            // Pellets start from the gun's own position, not from the muzzle that the base shot
            // used.
            ProjectileManager::AddProjectile(DAttackType, gunType, Owner().Position(), aim);
        }
    }

private:
    int bulletCount = 5;
    float random = 5;  // metres
};

REGISTER_TYPE(DEquip_SG01);

/// Its barrels turn with each shot.
class DEquip_GAT01 : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_GAT01>& f) {
        f.Required("Barrel_R", &DEquip_GAT01::Barrel_R);
        f.Required("Barrel_L", &DEquip_GAT01::Barrel_L);
        f.Field("rotate", &DEquip_GAT01::rotate);
    }

    // The base calls this only when a shot is due, so the barrels stand still between shots. A
    // `rotate` of 36 degrees about one axis takes ten shots for a full turn.
    void Fire() override {
        Barrel_R->Rotate(rotate);
        Barrel_L->Rotate(rotate);
        DEquip_Gun::Fire();
    }

private:
    Ref<Object> Barrel_R, Barrel_L;
    Vec3 rotate;  // degrees a shot
};

REGISTER_TYPE(DEquip_GAT01);

/// The lightning gun. What hurts is a trigger on the lightning's end.
class DEquip_FT01 : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_FT01>& f) {
        f.Required("lightningEnd", &DEquip_FT01::lightningEnd);
        f.Required("EndOriginalPosition", &DEquip_FT01::EndOriginalPosition);
        f.Required("lightning", &DEquip_FT01::lightning);
    }

    // The base still calls this at each interval while IsUsing is set, so the empty body is what
    // keeps ordinary projectiles from being sent.
    void Fire() override {}
    // The assignment is also the argument, so the flag and the lightning change together.
    void Use_Start() override { Strike(IsUsing = true); }
    void Use_Finish() override { Strike(IsUsing = false); }
    // Puts the lightning out even if Attack is still held. Start also comes here for a gun that is
    // not worn, so the lightning begins hidden.
    void OnUnequip() override {
        Strike(false);
        DEquip_Gun::OnUnequip();
    }

    void UpdateMe() override {
        if (!IsUsing) return;
        // A zero position is taken to mean that the aim rests on nothing, and the end then goes
        // back to its resting place. RayCTRL is filled by OnEquip, so the gun must have been put
        // on before it is used.
        const Vec3 aim = RayCTRL->StickPosition();
        lightningEnd->SetPosition(aim != kZero ? aim : EndOriginalPosition->Position());
    }

private:
    void Strike(bool on) {
        lightning->SetActive(on);
        lightningEnd->SetActive(on);
    }

    Ref<Object> lightningEnd, EndOriginalPosition, lightning;
};

REGISTER_TYPE(DEquip_FT01);

/// It roars without a break while it is used. The dolphins come for whoever wears it.
class DEquip_MiniGun : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_MiniGun>& f) {
        f.Required("gunSound", &DEquip_MiniGun::gunSound);
        f.Field("volume", &DEquip_MiniGun::volume);
    }

    // The extras may be absent, in which case the gun works without dolphins.
    void OnEquip() override {
        if (const auto extras = DLCParent::Instance()) extras->DolphinAcitve(true);
        DEquip_Gun::OnEquip();
    }
    void OnUnequip() override {
        if (const auto extras = DLCParent::Instance()) extras->DolphinAcitve(false);
        DEquip_Gun::OnUnequip();
    }

    void FixedUpdateMe() override {
        // The source is not started or stopped here; only its volume changes. This stands outside
        // the base's interval test, so the sound follows Attack at the next fixed step and not at
        // the next shot.
        gunSound->volume = IsUsing ? volume : 0;
        DEquip_Gun::FixedUpdateMe();
    }

private:
    Ref<AudioSource> gunSound;
    float volume = 1;
};

REGISTER_TYPE(DEquip_MiniGun);

/// It never fires: the saw's own trigger does the cutting. Wearing it raises the tornado.
class DEquip_ChainSaw : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_ChainSaw>& f) {
        f.Required("chainSaw_Controller", &DEquip_ChainSaw::chainSaw_Controller);
    }

    void OnEquip() override {
        DEquip_Gun::OnEquip();
        if (const auto extras = DLCParent::Instance()) extras->TornadeActive(true, false);
    }
    void OnUnequip() override {
        DEquip_Gun::OnUnequip();
        if (const auto extras = DLCParent::Instance()) extras->TornadeActive(false, false);
    }

    // The base version is not called, so IsUsing is not set here, and FixedUpdateMe returns before
    // it reaches Fire. Calling the base as well would make the saw send projectiles.
    void Use_Start() override { chainSaw_Controller->Use_Start(); }
    void Use_Finish() override { chainSaw_Controller->Use_Finish(); }

private:
    Ref<ChainSaw_Controller> chainSaw_Controller;
};

REGISTER_TYPE(DEquip_ChainSaw);

/// It comes with a power pack for the back.
class DEquip_EG01 : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_EG01>& f) { f.Required("spineEG", &DEquip_EG01::spineEG); }

    // The pack is switched separately from the gun's object, so both methods must handle it. The
    // call from Start brings it into line at the beginning too.
    void OnEquip() override {
        DEquip_Gun::OnEquip();
        spineEG->SetActive(true);
    }
    void OnUnequip() override {
        DEquip_Gun::OnUnequip();
        spineEG->SetActive(false);
    }

private:
    Ref<Object> spineEG;
};

REGISTER_TYPE(DEquip_EG01);

/// A koala that rides along. Its own graph works its beam.
class DEquip_KoalaBeam : public DEquip_Gun {
public:
    static void Describe(Fields<DEquip_KoalaBeam>& f) {
        f.Field("stateGraph", &DEquip_KoalaBeam::stateGraph);
    }

    // IsUsing is set below as for other guns, so this must stay empty or the base would shoot
    // beside the beam.
    void Fire() override {}
    void Use_Start() override {
        IsUsing = true;
        // The graph is an optional field, so a koala without one only changes its flag.
        if (stateGraph) stateGraph->GoTo("Beam Start");
    }
    void Use_Finish() override {
        IsUsing = false;
        if (stateGraph) stateGraph->GoTo("Idle");
    }

private:
    Ref<StateGraph> stateGraph;
};

REGISTER_TYPE(DEquip_KoalaBeam);

}  // namespace game

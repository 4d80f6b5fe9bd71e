#pragma once

#include "engine/animation/ik_goals.h"
#include "engine/physics/queries.h"
#include "game/game.h"

namespace engine {
class Animator;
}

namespace game {

/// Keeps a climber's hands on the ledge and its feet on the wall.
class ClimbIK : public Behaviour {
public:
    static void Describe(Fields<ClimbIK>& f);

    /// Each physics step in which the ledge is held. The hands let go soon after the last call.
    void RunIK(const RaycastHit& topHit, LayerMask climbableMask);

    bool onHang = false;  // the feet have no wall

private:
    struct Hold {
        Limb limb;
        std::optional<Vec3> onWall;
    };

    void Awake() override;
    void OnAnimatorIK(int layer) override;

    /// The animated limb's end, moved back onto the plane of the body.
    Vec3 Reference(Limb limb) const;
    /// Metres that a hand is drawn in from past the ledge's end.
    float& HandDelta(Limb hand) { return hand == Limb::LeftHand ? lHandDelta : rHandDelta; }
    void FindHandHold(Hold& hand, LayerMask mask);
    void FindFootHold(Hold& foot, float wallOffset);
    void PlaceHand(const Hold& hand);
    void PlaceFoot(const Hold& foot);

    bool m_RunHandIK = true, m_RunFootIK = true, m_RunBodyIK = true;
    float m_DistanceToCast = 1;
    LayerMask m_HandLayers;  // besides the ledges'
    LayerMask m_FeetLayers{0x1F4001};
    // From the ledge's lip to the wrist: out from the wall, and up.
    float m_HandHorOffset = 0.05f;
    float m_HandVertOffset = -0.11f;
    float m_HandCenterOffset = 0.1f;
    float m_HandCapsuleRadius = 0.01f;
    float m_HandCapsuleHeight = 0.75f;
    float m_HandIKSmooth = 0.01f;  // weight gained in a pass
    float m_RightFootWallOfsset = 0.2f, m_LeftFootWallOfsset = 0.2f;
    float m_BodyAdjusmentOnHang = 0.3f;

    Ref<Animator> animator;
    Hold leftHand{Limb::LeftHand}, rightHand{Limb::RightHand}, leftFoot{Limb::LeftFoot},
        rightFoot{Limb::RightFoot};
    float ledgeHeight = 0;
    float lastRunTime = -1;
    float handWeight = 0;
    float rHandDelta = 0, lHandDelta = 0;
    float bodyOffset = 0;
};

}  // namespace game

#pragma once

#include "engine/physics/physics.h"
#include "game/creature/human/third_person_ability.h"

namespace game {

/// What the abilities that take hold of a ledge share: finding it, and sliding the body into place.
class ThirdPersonAbstractClimbing : public ThirdPersonAbility {
public:
    static void Describe(Fields<ThirdPersonAbstractClimbing>& f);

    void OnEnterAbility() override;
    void OnExitAbility() override;

protected:
    struct Grip {
        RaycastHit front, top;
    };

    void Awake() override;

    /// Sets the two hits. A ledge that is not held yet must be wide enough to catch.
    bool HasFoundLedge(bool alreadyClimbing);
    /// There is a floor beyond the ledge, and room to stand on it.
    bool FreeAboveLedge() const;
    /// The top of the ledge whose face was hit.
    std::optional<RaycastHit> CastLedgeFromTop(const RaycastHit& wall) const;
    /// Every face of a ledge that the searching capsule meets when it is swept from `feet`.
    std::vector<RaycastHit> SweepForWalls(Vec3 feet, Vec3 direction, float distance) const;

    /// Where the body belongs when it holds that ledge.
    Vec3 HangPosition(const Grip& grip) const;
    static Quat FacingWall(Vec3 normal) { return GetRotationFromDirection(normal, 180); }
    /// Puts the body there at once.
    virtual void UpdateCharacterPos();
    /// Carries the body, which nothing can push meanwhile.
    Routine SlideTo(Vec3 position, Quat rotation, float seconds);

    LayerMask m_ClimbableMask;
    Triggers triggers = Triggers::Ignore;  // whether ledges are marked by triggers, or are solid things
    float m_CastCapsuleRadius = 0.3f;
    int m_Iterations = 10;
    // The heights above the feet between which a ledge is found.
    float m_VerticalLinecastStartPoint = 2;
    float m_VerticalLinecastEndPoint = 1.5f;
    bool m_UpdateCastByVerticalSpeed = false;
    float m_MaxDistanceToFindLedge = 1;
    // Where the body hangs: below the ledge's top, and out from its face.
    float m_VerticalDeltaFromLedge = 1;
    float m_ForwardDeltaFromLedge = 0.3f;
    float m_PositioningSmoothnessTime = 0.1f;

    RaycastHit frontHit, topHit;

private:
    /// Moves the hit to the middle of what there is of the ledge.
    bool IsWideEnough(RaycastHit& wall) const;
    void AddHitsToList(const RaycastHit& wall, std::vector<Grip>& grips) const;

    LayerMask m_LadderMask{0x100000};
};

}  // namespace game

#pragma once

#include "engine/physics/queries.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class UIImage;
struct Sprite;
}  // namespace engine

namespace game {

class RaycastDraw;

/// Finds where the antlers would stick, by the first of its rays that meets something fit, and shows
/// that on the screen.
class RayController : public UpdateFromEx {
public:
    struct Marks {
        static void Describe(Fields<Marks>& f);

        Asset<Sprite> Mark_Normal, Mark_CanStuck, Mark_CanGrab;
    };

    static void Describe(Fields<RayController>& f);

    bool IsStickable() const;
    // Zero and empty while nothing is aimed at.
    Vec3 StickPosition() const { return stickPosi; }
    Vec3 StickNormal() const { return stickNormal; }
    Ref<Object> StickObj() const { return stickObj; }
    static bool CanGrab(Ref<Object>) { return false; }

    void UpdateMe() override;

    Ref<Object> toTra;  // the far end of the aim line, which guns aim at when there is nothing nearer
    Ref<Object> lightningEnd;

private:
    void Start() override;
    void RayCheck();
    bool IsFit(const Object& target) const;
    /// What the ray hit, or what the creature's body meets first on its way to where the ray starts.
    RaycastHit Reachable(const RaycastDraw& ray) const;
    void UpdateMark();

    float TargetBackSpeed = 10;  // how quickly the mark glides, per second
    Marks marks;
    LayerMask ignoreLayer;
    std::vector<std::string> IgnoreTagList;
    Ref<Object> fromTra, toTra_min;
    Ref<Object> raycastDrawsParent;

    std::vector<Ref<RaycastDraw>> RaycastDrawsList;
    Ref<UIImage> TargetMark;
    int groundLayer = -1;
    Vec3 stickPosi, stickNormal;
    Ref<Object> stickObj;
};

}  // namespace game

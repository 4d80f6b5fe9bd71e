#include "game/creature/neck/ray_controller.h"

#include <algorithm>
#include <cfloat>

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/neck/raycast_draw.h"
#include "game/creature/skins/d_bread.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

REGISTER_TYPE(RayController);

void RayController::Marks::Describe(Fields<Marks>& f) {
    f.Field("Mark_Normal", &Marks::Mark_Normal);
    f.Field("Mark_CanStuck", &Marks::Mark_CanStuck);
    f.Field("Mark_CanGrab", &Marks::Mark_CanGrab);
}

void RayController::Describe(Fields<RayController>& f) {
    f.Required("raycastDrawsParent", &RayController::raycastDrawsParent);
    f.Field("TargetBackSpeed", &RayController::TargetBackSpeed);
    f.Field("marks", &RayController::marks);
    f.Field("ignoreLayer", &RayController::ignoreLayer);
    f.Field("IgnoreTagList", &RayController::IgnoreTagList);
    f.Field("fromTra", &RayController::fromTra);
    f.Field("toTra", &RayController::toTra);
    f.Field("toTra_min", &RayController::toTra_min);
    f.Field("lightningEnd", &RayController::lightningEnd);
    f.Watch("stickPosi", &RayController::stickPosi);
    f.Watch("stickObj", &RayController::stickObj);
}

bool RayController::IsStickable() const {
    return Length(stickPosi) > FLT_TRUE_MIN && stickObj;
}

void RayController::Start() {
    if (const Ref<UIManager> ui = UIManager::Instance()) TargetMark = ui->ShotTargetImage;
    groundLayer = LayerNamed("Ground");
    RaycastDrawsList = raycastDrawsParent->GetComponentsInChildren<RaycastDraw>();
    for (const Ref<RaycastDraw>& ray : RaycastDrawsList) ray->IgnoreLayer = ray->IgnoreLayer | ignoreLayer;
}

void RayController::UpdateMe() {
    const bool hasNeck = !DBread::DeerIsBread();
    if (hasNeck) {
        RayCheck();
    } else if (TargetMark) {
        TargetMark->SetEnabled(false);
    }
    if (const auto touch = TouchButtonManager::Instance()) {
        // While the head is on its way too, or the rays sweeping off the wall would let go for the player.
        touch->ButtonSetActive_Neck(hasNeck && (stickObj || GetComponent<HeadController>()->IsThrown()));
    }
}

void RayController::RayCheck() {
    const auto finds = [this](const Ref<RaycastDraw>& ray) {
        return ray->RayCheck() && IsFit(*ray->Hit.object);
    };
    const auto found = std::ranges::find_if(RaycastDrawsList, finds);
    const RaycastHit hit = found != RaycastDrawsList.end() ? Reachable(**found) : RaycastHit{};
    stickObj = hit.object;
    stickPosi = hit.point;
    stickNormal = hit.normal;
    if (TargetMark) UpdateMark();
}

RaycastHit RayController::Reachable(const RaycastDraw& ray) const {
    // The aim starts above the creature and ahead of it, which may be beyond a wall that it stands against,
    // or inside one: then it is that wall that the head meets on its way.
    const auto first = Physics::Linecast(BrambokManager::DPosition(), ray.Origin(), ~ignoreLayer);
    if (!first) return ray.Hit;
    return IsFit(*first->object) ? *first : RaycastHit{};
}

bool RayController::IsFit(const Object& target) const {
    return target.Layer() != groundLayer && std::ranges::count(IgnoreTagList, target.Tag()) == 0;
}

void RayController::UpdateMark() {
    const float glide = TargetBackSpeed * Time::Delta();
    Object& mark = TargetMark->Owner();
    TargetMark->SetEnabled(stickObj && HeadController::CanHeadLong());
    if (stickObj) {
        const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(stickPosi);
        UIRect& rect = *mark.GetComponent<UIRect>();
        rect.SetScreenPosition(Lerp(rect.ScreenPosition(), onScreen, glide));
    } else {
        mark.SetLocalPosition(Lerp(mark.LocalPosition(), kZero, glide));
        if (marks.Mark_Normal) TargetMark->SetSprite(marks.Mark_Normal);
    }
}

}  // namespace game

/*
 * Moves interface elements between a home position and a hidden one, activating the object before
 * it slides in and deactivating it once it has slid out. SetActive records both positions on its
 * first call and then hands over to the subclass. UIAnimation adds scaling, an instant path and
 * the reversal of a running close, whereas UIAnimationPopup simply starts the slide asked for.
 * Tweens are killed before new ones start, so that two never drive the same property.
 */
#include "game/shell/ui/ui_animation.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(UISlide);
REGISTER_TYPE(UIAnimation);
REGISTER_TYPE(UIAnimationPopup);

void UISlide::Describe(Fields<UISlide>& f) {
    f.Field("move", &UISlide::move);
    f.Field("duration", &UISlide::duration);
    f.Field("ease", &UISlide::ease);
    f.Watch("IsActive", &UISlide::IsActive);
    f.Action("Change", &UISlide::Change);
    f.Action("SetActive", &UISlide::SetActive);
}

void UISlide::Change() {
    Log("Change");
    SetActive(!IsActive());
}

void UISlide::SetActive(bool active) {
    // Must come before any slide, because home is taken from where the object stands now. With
    // home at x 10 and a move of x -200, the hidden position is x -190. Later changes to the
    // layout are not noticed.
    if (!setupDone) Setup();
    active ? Activate() : Disactivate();
}

void UISlide::Setup() {
    setupDone = true;
    originalLocalPosition = Owner().LocalPosition();
    moveLocalPosition = originalLocalPosition + move;
}

// With fromWhereItIs the jump to the hidden position is left out, so a half-finished slide out
// reverses without a visible leap.
void UISlide::SlideIn(bool fromWhereItIs) {
    slide.Kill();
    Owner().SetActive(true);
    if (!fromWhereItIs) Owner().SetLocalPosition(moveLocalPosition);
    slide = Timed(Tween::LocalMove(Owner(), originalLocalPosition, duration));
}

TweenHandle UISlide::SlideOut() {
    slide.Kill();
    // Starts from home even if a slide in was still under way, so the element jumps there first.
    Owner().SetLocalPosition(originalLocalPosition);
    slide = Timed(Tween::LocalMove(Owner(), moveLocalPosition, duration));
    return slide.OnComplete(*this, [this] { Owner().SetActive(false); });
}

void UIAnimation::Describe(Fields<UIAnimation>& f) {
    f.Field("scaleChange", &UIAnimation::scaleChange);
    f.Field("scale", &UIAnimation::scale);
}

void UIAnimation::Activate() {
    // A show asked while the element slides out turns it back from where it is, rather than being lost when
    // the slide ends.
    const bool turnsBack = closing.IsRunning();
    // An element that is sliding out still counts as active, so IsActive alone would drop this
    // request.
    if (IsActive() && !turnsBack) return;
    // Stops the close along with the deactivation waiting at its end, which would otherwise hide
    // the element again.
    closing.Kill();
    if (!IsInstant()) {
        SlideIn(turnsBack);
        Rescale(turnsBack ? Owner().LocalScale() : scale, kOne);
        return;
    }
    slide.Kill();
    scaling.Kill();
    Owner().SetActive(true);
    Owner().SetLocalPosition(originalLocalPosition);
    // An earlier close left it at its hidden scale.
    if (scaleChange) Owner().SetLocalScale(kOne);
}

void UIAnimation::Disactivate() {
    if (!IsActive()) return;
    // Tested before the running close, so a hide asked during a pause takes effect at once even
    // when a slide out has already begun.
    if (IsInstant()) return Owner().SetActive(false);
    // A second hide lets the first finish instead of restarting it from home.
    if (closing.IsRunning()) return;
    closing = SlideOut();
    Rescale(kOne, scale);
}

void UIAnimation::Rescale(Vec3 from, Vec3 to) {
    if (!scaleChange) return;
    scaling.Kill();
    Owner().SetLocalScale(from);
    scaling = Timed(Tween::Scale(Owner(), to, duration));
}

}  // namespace game

/*
 * Grows a head in fixed steps, either by tweening its scale or by raising the weight of an
 * animator layer. Each step plays the growing sound; at the limit, a call does nothing and makes
 * no sound.
 */
#include "game/combat/damage/head_scale_changer.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"
#include "kits/tween/tween.h"

namespace game {

REGISTER_TYPE(HeadScaleChanger);

void HeadScaleChanger::Describe(Fields<HeadScaleChanger>& f) {
    f.Required("head", &HeadScaleChanger::head);
    f.Field("animator", &HeadScaleChanger::animator);
    f.Watch("currentScale", &HeadScaleChanger::currentScale);
    f.Watch("currentLong_head", &HeadScaleChanger::currentLong_head);
    f.Field("maxScale", &HeadScaleChanger::maxScale);
    f.Field("maxLong", &HeadScaleChanger::maxLong);
    f.Field("ease", &HeadScaleChanger::ease);
    f.Field("duration", &HeadScaleChanger::duration);
    f.Field("scaleDelta", &HeadScaleChanger::scaleDelta);
    f.Field("longDelta", &HeadScaleChanger::longDelta);
}

void HeadScaleChanger::ScalePlus() {
    // Tested before the step, so the last one can overshoot: from 1 in steps of 2, 19 still passes
    // and becomes 21.
    if (currentScale >= maxScale) return;
    currentScale += scaleDelta;
    // Aims at the stored total, not at the head's size in mid-tween, so quick hits lose no growth.
    Tween::Scale(*head, kOne * currentScale, duration).SetEase(ease);
    SoundManager::PlaySound(Sfx::Grow);
}

void HeadScaleChanger::Lengthen(float& weight, int layer) {
    if (weight >= 1) return;
    SoundManager::PlaySound(Sfx::Grow);
    // `weight` refers to the caller's field, so neck and chest count separately. Steps of 0.05
    // fill a layer in about 20 hits.
    weight += longDelta;
    animator->SetLayerWeight(layer, weight);
}

}  // namespace game

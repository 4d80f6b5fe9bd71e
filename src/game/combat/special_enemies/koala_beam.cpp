/*
 * Starts, aims and ends one beam that trails the creature. BeamStart places a separate aim object,
 * spawns the wave and the shot, and sets isStarted; UpdateMe then calls Aim in each update until
 * BeamFinish clears the flag. The shot is a child of this object, so turning the owner swings the
 * beam.
 */
#include "game/combat/special_enemies/koala_beam.h"

#include "engine/content/describe.h"
#include "game/combat/enemies/graph/creature_target.h"
#include "kits/beams/beams.h"

namespace game {
namespace {

constexpr float kHeadStart = 5;  // metres behind the creature

}  // namespace

REGISTER_TYPE(KoalaBeam);

void KoalaBeam::Describe(Fields<KoalaBeam>& f) {
    f.Field("speed", &KoalaBeam::speed);
    f.Required("Shot2", &KoalaBeam::Shot2);
    f.Required("Wave", &KoalaBeam::Wave);
    f.Field("Disturbance", &KoalaBeam::Disturbance);
    f.Field("ShotType", &KoalaBeam::ShotType);
    f.Field("isLookDeer", &KoalaBeam::isLookDeer);
    f.Watch("isStarted", &KoalaBeam::isStarted);
    f.Action("BeamStart", &KoalaBeam::BeamStart);
    f.Action("BeamFinish", &KoalaBeam::BeamFinish);
}

void KoalaBeam::BeamStart() {
    BeamFinish();  // a shot that is forgotten would never end
    target = CreatureHitBox();
    // The aim object is made once and reused by later beams.
    if (!targetObj) targetObj = Object::Create("Beam Target Object");
    if (target) targetObj->SetPosition(target->Position() - target->Forward() * kHeadStart);

    // Both this object and the Shot2 prefab need a BeamParam, as neither is checked.
    const Ref<BeamParam> param = GetComponent<BeamParam>();
    Object& wave = Instantiate(Wave, Owner().Position(), Owner().Rotation());
    wave.GetComponent<BeamWave>()->SetColor(param->BeamColor);

    NowShot = Instantiate(Shot2, Owner().Position(), Owner().Rotation(), Owner());
    NowShot->SetLocalScale(kOne * param->Scale);
    NowShot->GetComponent<BeamParam>()->SetBeamParam(*param);
    isStarted = true;
    // Aiming at once keeps the beam from showing its old heading until the next update.
    Aim();
}

void KoalaBeam::BeamFinish() {
    // The shot is only told to end, not destroyed here. Calling this with no shot, or twice, does
    // no harm.
    if (NowShot) NowShot->GetComponent<BeamParam>()->bEnd = true;
    isStarted = false;
}

void KoalaBeam::UpdateMe() {
    if (isStarted) Aim();
}

void KoalaBeam::Aim() {
    if (!isLookDeer || !target) return;
    // At a speed of 1 and 60 frames a second, a gap of 5 metres closes by about 0.08 in the first
    // frame and is still about 1.8 after a second if the creature stands still.
    targetObj->SetPosition(Lerp(targetObj->Position(), target->Position(), speed * Time::Delta()));
    Owner().LookAt(targetObj->Position());
}

void KoalaBeam::OnDestroy() {
    // The aim object has no parent, so it would outlive this beam if it were not destroyed here.
    if (targetObj) Destroy(targetObj);
}

}  // namespace game

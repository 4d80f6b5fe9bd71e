/*
 * Turns the creature into a loaf and back. On the way in, BreadChangeStart runs BreadChange, which
 * places the loaf, lets the mesh script change the visible skin and then switches the IK chains
 * on. On the way back the mesh script is in charge and calls BreadChange with false. It also calls
 * SetCurrentState whenever it refreshes the bodies of a creature that is bread.
 */
#include "game/creature/skins/d_bread.h"
#include "game/city/cutscenes/city_timeline_manager.h"

#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/skins/d_mesh.h"
#include "game/creature/touch/touch_button_manager.h"
#include "kits/ik/ik_solver.h"

namespace game {

REGISTER_TYPE(DBread);

void DBread::BreadInfo::Describe(Fields<BreadInfo>& f) {
    f.Required("CCDIK", &BreadInfo::CCDIK);
    f.Field("Target_Normal", &BreadInfo::Target_Normal);
    f.Field("Target_Human", &BreadInfo::Target_Human);
    f.Field("Target_Ride", &BreadInfo::Target_Ride);
}

void DBread::Describe(Fields<DBread>& f) {
    f.Field("BreadInfos", &DBread::BreadInfos);
    f.Field("BreadPositions", &DBread::BreadPositions);
    f.Action("BreadChangeStart", &DBread::BreadChangeStart);
}

bool DBread::DeerIsBread() {
    return BrambokManager::CurrentSkin() == SkinType::Bread;
}

bool DBread::CanBecomeDeerSkin() {
    return DeerIsBread() && BrambokManager::StateIsNormalOrHuman();
}

bool DBread::BreadChangeStart() {
    if (DeerIsBread()) return false;
    BreadChange(true);
    if (const auto cutScenes = CityTimelineManager::Instance()) cutScenes->PlayTimeline(PlayableType::Bread);
    return true;
}

void DBread::BreadChange(bool active) {
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActive_Neck_Bread(active);
    // DMesh::WearCoat calls this with false, so the way back must not ask the mesh script for
    // anything.
    if (active) {
        SetCurrentState();
        BrambokManager::Instance()->DMeshScript->SkinChange_ByType(SkinType::Bread);
    }
    EnableSolvers(active);
}

void DBread::SetCurrentState() {
    const DSTATE state = BrambokManager::CurrentSTATEValue();
    const auto place = BreadPositions.find(state);
    // A state without an entry keeps the loaf's last parent and the chains' last targets.
    if (place == BreadPositions.end()) return;
    Owner().SetParent(place->second, Keep::Local);
    // Drops any offset from the last parent.
    Owner().SetLocalPose(kZero, kNoRotation);
    for (const BreadInfo& info : BreadInfos) {
        info.CCDIK->target = state == DSTATE::Human  ? info.Target_Human
                             : state == DSTATE::Ride ? info.Target_Ride
                                                     : info.Target_Normal;
    }
}

void DBread::EnableSolvers(bool enabled) {
    for (const BreadInfo& info : BreadInfos) info.CCDIK->SetEnabled(enabled);
}

}  // namespace game

/*
 * Changes the look of police enemies after they are made: it hides caps, licence plates and light
 * bars, and swaps the materials of cars and batons. The enemy's type selects a fixed set of object
 * paths, one set for the living and another for the bodies, whose hierarchies differ. Node walks
 * those paths and throws where one leads nowhere, and Attempt catches that at the top. The paths
 * and material slots must therefore match the prefabs exactly, and renaming an object there means
 * changing it here.
 */
#include "game/combat/enemies/china_only_bad_prefab_fix.h"

#include <stdexcept>

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"

namespace game::ChinaOnlyBadPrefabFix {
namespace {

constexpr const char* kWoodStick = "PoliceWoodStick";
constexpr const char* kTaxiPaint = "TaxiCarMat";
constexpr const char* kPlainPaint = "PoliceCarPaintMat";

/// An object of the enemy, from which paths lead to others. Everything throws for what is not there.
class Node {
public:
    explicit Node(Ref<Object> object) : object(object) {}

    // Paths are relative to this node, so chained calls work like one longer path, and the error
    // names only the part that failed.
    Node At(const std::string& path) const {
        const Ref<Object> found = object->Find(path);
        if (!found) throw std::runtime_error(fmt::format("no node \"{}\"", path));
        return Node(found);
    }
    Node Child(size_t index) const { return Node(object->Child(index)); }

    // Switches off the renderer alone. The object stays active, and so do its children.
    void Hide(const std::string& path) const { RendererAt(path).SetEnabled(false); }
    void Paint(const std::string& path, const char* material,
               std::initializer_list<size_t> slots = {0}) const {
        MeshRenderer& renderer = RendererAt(path);
        // Slots that are not listed keep their material. By default only the first is replaced.
        for (const size_t slot : slots) renderer.SetMaterial(LoadAsset<Material>(material), slot);
    }
    void MakeBatonAStick() const { Paint("BELMOT_POLICE_BATON/default", kWoodStick); }

private:
    MeshRenderer& RendererAt(const std::string& path) const {
        return *At(path).object->GetComponent<MeshRenderer>();
    }

    Ref<Object> object;
};

// The shared parts of the paths below. Each starts from the node it is called on, so `kRightHand`
// continues from `kChest`, while `kChest` needs the parent of `root`.
constexpr const char* kChest = "root/pelvis/spine_01/spine_02/spine_03";
constexpr const char* kRightHand = "clavicle_r/upperarm_r/lowerarm_r/hand_r";
constexpr const char* kRabbitCap = "Rabbit/CG/Pelvis/Spine/Spine1/Neck/Head/PoliceCap";
constexpr const char* kBearCap = "CG/Pelvis/Spine/Spine1/Spine2/Neck/Head/PoliceCap";
constexpr const char* kHumanChest = "Character Controller/hips/Root/Spine1/Spine2/Chest";
constexpr const char* kCarInHand = "cop_seperate_mesh (1)";

// The robot carries car parts as limbs and holds a whole car under its pelvis as well, so the
// doors, bumper and plates are treated in both places. The left front door uses slots 0 and 4, the
// right one 0 and 5.
void FixCarRobot(const Node& cab) {
    const Node chest = cab.At(kChest);
    chest.Paint("clavicle_r/door fr", kPlainPaint, {0, 5});
    chest.Paint("trunk/bumper bars", kPlainPaint, {0, 1});
    chest.Hide("trunk/bumper bars/license plates");
    cab.Paint("root/pelvis/trans_thigh_r/thigh_r/door rr", kPlainPaint);
    cab.Paint("root/pelvis/trans_thigh_l/thigh_l/door rl", kPlainPaint);
    chest.Paint("clavicle_l/door fl", kPlainPaint, {0, 4});

    // The driven form of the same robot, with its own copies of the parts and a second bear.
    const Node car = cab.At("root/pelvis/trans_pelvis_1/trans_pelvis_2/trans_pelvis_3/CAR Vehicle");
    car.Paint("door fl", kPlainPaint, {0, 4});
    car.Paint("door rl", kPlainPaint);
    car.Paint("door rr", kPlainPaint);
    car.Paint("door fr", kPlainPaint, {0, 5});
    car.Paint("body", kPlainPaint);
    car.Paint("bumper bars", kPlainPaint, {0, 1});
    car.Paint("trunk", kPlainPaint, {3});
    car.Hide("license plates");
    car.Hide("light bar");
    car.At("Bear (1)").Hide(kBearCap);
    chest.At("Bear").Hide(kBearCap);
}

// In the wreck the doors lie directly under the parts and need only their first slot, while the
// bumper needs only slot 1. The living robot's slots do not carry over.
void FixCarRobotWreck(const Node& parts) {
    for (const char* door : {"door fl", "door fr", "door rl", "door rr"}) parts.Paint(door, kPlainPaint);
    const Node trunk = parts.At("yellowcab_root").At(kChest).At("trunk");
    trunk.Paint("bumper bars", kPlainPaint, {1});
    trunk.Hide("bumper bars/license plates");
    parts.Hide("PoliceCap");
}

// Alive and dead alike.
void FixMuscleYou(const Node& e) {
    e.At("CivilCharacter You").At(kHumanChest).At("Clavicle.R/Shoulder.R/Forearm.R/Hand.R").MakeBatonAStick();
}

// The giant's cap and its cars' beacons, and the cap of the dog that leaps off it to spin.
void FixDogBoss(const Node& giant) {
    const Node chest = giant.At("Hips/Chest");
    chest.Hide("Dog Head/PoliceCap");
    for (const char* side : {"R", "L"}) {
        // Both placeholders take the same side, so R leads through "Shoulder R" to "PoliceCarR
        // Box".
        chest.At(fmt::format("Shoulder {}/Bear/Socket/BearSpine/Car Parent/PoliceCar{} Box/Car", side, side))
            .Hide("light bar");
    }
    giant.At("Dog Only/Spin/Corgi").Hide("PoliceCap");
}

void FixLiving(const Node& e, EnemyType enemyType) {
    switch (enemyType) {
        // Falls through on purpose: this sheep loses its cap and then shares the baton change with
        // the next type.
        case EnemyType::Sheep: e.Hide("PoliceCap0"); [[fallthrough]];
        case EnemyType::You_Sheep: return e.At("Baton Rotate Parent").MakeBatonAStick();
        case EnemyType::Car_Panda:
        case EnemyType::You_Bear: return e.Paint("CG/Pelvis/Spine/cop_seperate_mesh", kTaxiPaint);
        case EnemyType::Rabbit: return e.At("Anim root").Hide(kRabbitCap);
        case EnemyType::SheepMuscle:
            e.At(kChest).Hide("neck_01/Sheep/PoliceCap0");
            return e.At(kChest).At(kRightHand).MakeBatonAStick();
        case EnemyType::Car_Panda_2: return FixCarRobot(e.At("yellowcab_root"));
        case EnemyType::Rabbit_2:
            // One long path, split in two only for its length.
            return e.At("root/baseBone/headBone/head/Hippo_poly/Arm_hippo")
                .At("Bone.014/Bone.013/Bone.011/Bone.012/Bone/Bone.005/Bone.009/Bone.010")
                .Hide(kRabbitCap);
        case EnemyType::You_Dog:
            for (const char* hand : {"Clavicle.L/Bear L/Car Parent", "Clavicle.R/Bear R/Car Parent"})
                e.At("You").At(kHumanChest).At(hand).Paint(kCarInHand, kTaxiPaint);
            return;
        case EnemyType::You_Sheep_Muscle: return FixMuscleYou(e);
        case EnemyType::BossDog: return FixDogBoss(e);
        // Types without a case keep their look.
        default: return;
    }
}

// The body is a separate object with a layout of its own. The car of `Car_Panda`, for one, hangs
// under the spine in life and directly under the root here. `BossDog` has no case, since its body
// goes through FixDogBossRagdoll.
void FixDead(const Node& e, EnemyType enemyType) {
    switch (enemyType) {
        case EnemyType::Sheep: return e.Hide("PoliceCap0");
        case EnemyType::Car_Panda:
        case EnemyType::You_Bear: return e.Paint("cop_seperate_mesh", kTaxiPaint);
        case EnemyType::Rabbit: return e.Hide("Destroy Obj/PoliceCap");
        case EnemyType::SheepMuscle:
            e.Hide("PoliceCap0");
            return e.At(kChest).At(kRightHand).MakeBatonAStick();
        case EnemyType::Car_Panda_2: return FixCarRobotWreck(e.At("Car Parts"));
        case EnemyType::Rabbit_2: return e.Hide("Destroy Obj/Ragdoll Police Rabbit/PoliceCap");
        case EnemyType::You_Sheep_Muscle: return FixMuscleYou(e);
        case EnemyType::You_Dog:
            // Reached by position, as the third and fourth child, so reordering the children of
            // this body would paint the wrong ones or throw.
            for (const size_t child : {2, 3}) e.Child(child).Paint(kCarInHand, kTaxiPaint);
            return;
        default: return;
    }
}

// Keeps a path that does not fit from stopping the caller. The failure is logged with the enemy's
// own path, the changes made before it stay, and the rest of that enemy's changes are left out. A
// null enemy is passed over silently.
template <class Fix>
void Attempt(const Ref<Object>& e, Fix fix) {
    if (!e) return;
    try {
        fix(Node(e));
    } catch (const std::exception& failure) {
        LogError("{}: {}", e->Path(), failure.what());
    }
}

}  // namespace

// For the living enemy. Its body needs FixRagdoll, with the same type.
void FixGameObject(Ref<Object> e, EnemyType enemyType) {
    Attempt(e, [&](const Node& root) { FixLiving(root, enemyType); });
}

void FixRagdoll(Ref<Object> e, EnemyType enemyType) {
    Attempt(e, [&](const Node& root) { FixDead(root, enemyType); });
}

void FixDogBossRagdoll(Ref<Object> e) {
    Attempt(e, [](const Node& root) { root.Hide("Corgi/PoliceCap"); });
}

}  // namespace game::ChinaOnlyBadPrefabFix

/*
 * When a chest starts, it draws one look for both of its halves and then drops to the ground by a
 * single ray.
 */
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/queries.h"
#include "game/game.h"

namespace game {

/// Gives a dropped chest one of its looks, and sets it on the ground.
class TreasureChest : public Behaviour {
public:
    static void Describe(Fields<TreasureChest>& f) {
        f.Required("chestButtom", &TreasureChest::chestButtom);
        f.Required("chestTop", &TreasureChest::chestTop);
        f.Required("ButtomList", &TreasureChest::ButtomList);
        f.Required("TopList", &TreasureChest::TopList);
        f.Field("layerMask", &TreasureChest::layerMask);
    }

private:
    void Start() override {
        const int look = Random().Range(0, static_cast<int>(ButtomList.size()));
        // One index serves both lists, so they must be equally long and in the same order. `at`
        // throws if `TopList` is the shorter.
        chestButtom->SetMesh(ButtomList.at(look));
        chestTop->SetMesh(TopList.at(look));

        constexpr float kRayHeight = 10;
        constexpr float kRayLength = 11;
        // The ray starts 10 above the chest and is 11 long, so it finds ground from 10 above to 1
        // below. On a miss the chest stays where it was dropped.
        const auto ground =
            Physics::Raycast(Owner().Position() + kUp * kRayHeight, kDown, kRayLength, layerMask);
        if (ground) Owner().SetPosition(ground->point);
    }

    Ref<MeshRenderer> chestButtom, chestTop;
    std::vector<Asset<Mesh>> ButtomList, TopList;  // paired by position
    LayerMask layerMask;
};

REGISTER_TYPE(TreasureChest);

}  // namespace game

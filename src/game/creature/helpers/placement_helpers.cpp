// One-rule behaviours for the creature's bodies and props.

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/shell/helpers/transform_extension.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Stays on its target without turning with it.
class TransformUpdater : public UpdateFromEx {
public:
    static void Describe(Fields<TransformUpdater>& f) { f.Required("target", &TransformUpdater::target); }

private:
    void UpdateMe() override { Owner().SetPosition(target->Position()); }

    Ref<Object> target;
};

/// Keeps a bone from pitching.
class BodyFix : public UpdateFromEx {
    void LateUpdateMe() override { TransformExtension::SetLocalEulerAngleX(Owner(), 0); }
};

/// Shows one of several looks.
class RandomSkinnedMesh : public UpdateFromEx {
public:
    static void Describe(Fields<RandomSkinnedMesh>& f) { f.Required("Skins", &RandomSkinnedMesh::Skins); }

private:
    void Start() override {
        const Ref<MeshRenderer> chosen = Random().Pick(Skins);
        for (const Ref<MeshRenderer>& skin : Skins) skin->Owner().SetActive(skin == chosen);
    }

    std::vector<Ref<MeshRenderer>> Skins;
};

/// Marks a puppet's anchor; the head controller does the placing.
class PuppetPostionSetter : public Behaviour {};

REGISTER_TYPE(TransformUpdater);
REGISTER_TYPE(BodyFix);
REGISTER_TYPE(RandomSkinnedMesh);
REGISTER_TYPE(PuppetPostionSetter);

}  // namespace game

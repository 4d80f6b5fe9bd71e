#include "engine/content/asset_codec.h"
#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/content/prefab.h"
#include "engine/content/scenes.h"
#include "engine/core/find.h"
#include "engine/core/service.h"
#include "engine/mesh/mesh.h"
#include "support/world_test.h"

namespace engine {
namespace {

struct Shaped : Behaviour {
    static void Describe(Fields<Shaped>& f) { f.Field("mesh", &Shaped::mesh); }
    Asset<Mesh> mesh;
};
REGISTER_TYPE(Shaped);

class SceneAssets : public WorldTest {
protected:
    void AddScene(const std::string& name, const std::string& body) {
        AddFile(name, "local S = require 'lib/shapes'\n" + body);
        Service<Content>().AddScene(name, name);
    }

    static const Mesh* MeshOf(const std::string& object) {
        return FindObject(object)->GetComponent<Shaped>()->mesh.Get();
    }
};

// A scene's meshes are built together, on every core, before its objects are made.
TEST_F(SceneAssets, EachMeshIsBuiltOnceAsOnItsOwnAndItsMistakesKeepTheirPlace) {
    AddFile("models/cube", "local S = require 'lib/shapes' return { S.box { 2 } }");
    AddScene("Shapes", R"(
local ball = { S.sphere { 0.5 } }
return {
  object 'A' { Shaped { mesh = ball } },
  object 'B' { Shaped { mesh = ball } },
  object 'C' { Shaped { mesh = 'models/cube' } },
  object 'D' { Shaped { mesh = 'models/cube' } },
  object 'E' { Shaped { mesh = { S.box { 1, wrong = 1 } } } },
  object 'F' { Shaped { mesh = { S.box { 2 } } } },
  object 'G' { Shaped { mesh = false } },
})");
    Scenes::Start("Shapes");
    ExpectError("Shapes.lua: E: Shaped.mesh[1].box: unknown field \"wrong\"");

    EXPECT_EQ(MeshOf("A"), MeshOf("B"));
    EXPECT_EQ(MeshOf("C"), MeshOf("D"));
    EXPECT_EQ(MeshOf("C"), LoadAsset<Mesh>("models/cube").Get());
    EXPECT_EQ(MeshOf("G"), nullptr);
    const Mesh& inline_ = *MeshOf("F");
    const Mesh& file = *MeshOf("C");
    ASSERT_EQ(inline_.vertices.size(), file.vertices.size());
    for (size_t i = 0; i < file.vertices.size(); ++i) {
        EXPECT_EQ(inline_.vertices[i].position, file.vertices[i].position) << i;
        EXPECT_EQ(inline_.vertices[i].normal, file.vertices[i].normal) << i;
    }
    EXPECT_EQ(inline_.indices, file.indices);
}

// Once a scene has loaded, the Lua that ran its descriptions goes, but what was read from them stays: a file
// is not run again, and one that was not run yet runs in a fresh state with the same words.
TEST_F(SceneAssets, ALoadLetsItsLuaGoButNotWhatItRead) {
    AddFile("models/ball", "local S = require 'lib/shapes' return { S.sphere { 0.5 } }");
    AddFile("late",
            "local S = require 'lib/shapes' return object 'Late' { Shaped { mesh = { S.box { 3 } } } }");
    AddScene("One", "return { object 'Own' { Shaped { mesh = require 'models/ball' } } }");
    Content& content = Service<Content>();
    const Table* ball = &content.Load("models/ball").AsTable();
    Scenes::Start("One");
    EXPECT_EQ(&content.Load("models/ball").AsTable(), ball);

    Instantiate(Prefab::Load("late"));
    ASSERT_NE(FindObject("Late"), nullptr);
    EXPECT_EQ(MeshOf("Late")->bounds.max, Vec3(1.5f));
}

}  // namespace
}  // namespace engine

/*
 * Checks the customizable characters: their meshes and clothes, saving and loading of a look, and
 * the random outfits. Person spawns the prefab with extra script fields and runs the frames its
 * controller needs to set itself up; the tests then work on its CurrentCharacter. The generator is
 * tested alone on a hand-made Wardrobe, so its rules do not depend on the presets in content.
 */
#include <set>

#include "engine/mesh/mesh.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/save/save_data_manager.h"
#include "game/sidescenes/avatar/character_custom_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

class Avatar : public WorldTest {
protected:
    // The fields are script text pasted into the controller's table, so they must be valid there;
    // an empty string keeps the defaults.
    CharacterCustomController& Person(const std::string& fields) {
        Object& person =
            Spawn(R"(prefab "prefabs/people/person" { CharacterCustomController {)" + fields + "} }");
        Frames();
        return *person.GetComponent<CharacterCustomController>();
    }
    static MeshRenderer& Part(CharacterCustomization& body, const std::string& name) {
        return *body.Owner().Find(name + "Mesh")->GetComponent<MeshRenderer>();
    }
    /// In metres, at full weight.
    static float FarthestMove(const Mesh& mesh, const std::string& name) {
        // A shape that the mesh lacks gives 0, so the comparisons below fail for a missing shape
        // just as for one that moves nothing.
        float farthest = 0;
        for (const Mesh::BlendShape& shape : mesh.blendShapes) {
            if (shape.name != name) continue;
            for (const auto& offset : shape.offsets) farthest = std::max(farthest, Length(offset.position));
        }
        return farthest;
    }
};

TEST_F(Avatar, EveryShapeMovesTheMeshAndClothesFollow) {
    for (const char* fields : {"IsFemale = false", "IsFemale = true"}) {
        CharacterCustomization& body = Person(fields).CurrentCharacter();
        for (const auto& [name, value] : NamesOf(FaceShapeType{}).Entries())
            EXPECT_GT(FarthestMove(*Part(body, "Head").GetMesh(), name), 0.004f) << name;
        for (const auto& [name, value] : NamesOf(BodyShapeType{}).Entries()) {
            // The weight is set before the shirt is put on, so a new garment has to take over the
            // 60 the body already has. The shape's value also serves as the shirt's index, which
            // tries another shirt for each shape.
            body.SetBodyShape(BodyShapeType(value), 60);
            body.SetElementByIndex(ClothesPartType::Shirt, value);
            EXPECT_GT(FarthestMove(*Part(body, "Chest").GetMesh(), name), 0.01f) << name;
            EXPECT_GT(FarthestMove(*Part(body, "Shirt").GetMesh(), name), 0.01f) << name;
            EXPECT_EQ(Part(body, "Shirt").GetBlendShapeWeight(name), 60) << name;
        }
        // A worn shirt hides the chest under it, and taking it off must bring the chest back.
        EXPECT_FALSE(Part(body, "Chest").Enabled());
        body.SetElementByIndex(ClothesPartType::Shirt, kNoPreset);
        EXPECT_TRUE(Part(body, "Chest").Enabled());
    }
}

TEST_F(Avatar, ASavedIndexOutOfRangeIsLoggedAndTheRestIsWorn) {
    Spawn(R"(object "Save" { SaveDataManager {} })");
    CharacterCustomization& body = Person("").CurrentCharacter();
    body.Randomize(false);
    CharacterCustomizationSetup saved = body.GetSetup();
    body.SaveToFile("x");
    body.ResetAll();
    // Loading under another name still brings back the same look, so the name does not choose the
    // record. ResetAll in between makes sure that the look comes from the save.
    body.LoadFromFile("y");
    EXPECT_EQ(body.GetSetup(), saved);

    // Both indices are bad in different ways, one too high and one negative. The comparison with
    // the whole list of errors allows no others.
    CharacterCustomizationSetup damaged = saved;
    damaged.Hat = 99;
    damaged.Hair = -7;
    SaveDataManager::Instance()->Save(SaveKeyUtility::CharacterCustom, damaged);
    body.ResetAll();
    body.LoadFromFile("x");
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{
                  "Element <Hat> with index 99 not found. Please check Character Presets arrays.",
                  "Hair with index -7 not found"}));
    // A bad hat leaves the head without one, and bad hair falls back to the first; everything else
    // is worn as saved.
    saved.Hat = kNoPreset;
    saved.Hair = 0;
    EXPECT_EQ(body.GetSetup(), saved);
}

TEST_F(Avatar, TheGeneratorKeepsToItsPresetsAndItsRules) {
    using enum PresetKind;
    Wardrobe wardrobe;
    for (const PresetKind kind : {Hair, Hat, Shirt, Shoes}) {
        // There are 7 presets but the ranges go up to 12, so an index above 6 would show that the
        // generator trusts the range more than the presets.
        wardrobe.presets[kind].resize(7);
        wardrobe.generator.ranges[kind] = {0, 12};
    }
    // An entry with an empty second list bans its preset outright, so hat 1 must not turn up. The
    // other bans only a pair: shoes 6 and hair 6 each occur, but not together.
    wardrobe.generator.exclusions = {{{Hat, 1}, {}}, {{Shoes, 6}, {{Hair, 6}}}};
    std::map<PresetKind, std::set<int>> seen;
    // So many outfits make it all but certain that each permitted index turns up. The sets are
    // compared whole, so a missing index fails as well as a forbidden one.
    for (int i = 0; i < 500; ++i) {
        const Outfit outfit = wardrobe.RandomOutfit(true);
        for (const auto& [kind, index] : outfit) seen[kind].insert(index);
        EXPECT_FALSE(outfit.at(Hair) == 6 && outfit.at(Shoes) == 6);
    }
    EXPECT_EQ(seen[Hair], (std::set{0, 1, 2, 3, 4, 5, 6}));
    // Here -1 means no hat. Hats 3, 4 and 6 are absent although the exclusions above do not name
    // them, so RandomOutfit holds them back by itself.
    EXPECT_EQ(seen[Hat], (std::set{-1, 0, 2, 5}));
    EXPECT_EQ(seen[Shirt], (std::set{2, 6}));
    EXPECT_EQ(seen[Shoes], (std::set{-1, 0, 1, 2, 4, 6}));
}

TEST_F(Avatar, AnExtraIsRandomOnlyInLowLoadMode) {
    const CharacterCustomizationSetup plain = Person("isRandomStart = true").CurrentCharacter().GetSetup();
    EXPECT_EQ(std::tuple(plain.Pants, plain.TShirt, plain.Weight("Nose_Size")), std::tuple(0, 3, 0.0f));
    // The preference must be set before the person is spawned, because the look is chosen while it
    // starts. The same fields gave a fixed look above.
    XPlayerPrefs::SetInt("isLowLoadMode", 1);
    EXPECT_NE(Person("isRandomStart = true").CurrentCharacter().Weight("Nose_Size"), 0);
}

}  // namespace
}  // namespace game

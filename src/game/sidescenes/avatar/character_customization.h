#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "game/sidescenes/avatar/character_customization_setup.h"
#include "game/sidescenes/avatar/wardrobe.h"

namespace game {

/// One body that can be shaped, dressed and coloured. It works whether or not its object is active.
/// Weights run to 100, and a preset index of `kNoPreset` takes the thing off.
class CharacterCustomization : public Behaviour {
public:
    static void Describe(Fields<CharacterCustomization>& f);

    /// Shows what is stored, which at first is the plain body with its first hair.
    void Setup();
    void ResetAll();
    /// Shows every body part again.
    void ResetSkin();
    BodyInfo Randomize(bool isFemale);

    /// An empty list stands for all of them.
    void SetBodyShape(BodyShapeType type, float weight, const std::vector<std::string>& forPart = {},
                      const std::vector<ClothesPartType>& forClothPart = {});
    void SetFaceShape(FaceShapeType type, float weight);
    void SetFaceShapeByArray(const std::map<FaceShapeType, float>& weights);
    void SetMouthOpen(float weight);
    float Weight(const std::string& shape) const;

    void SetElementByIndex(ClothesPartType type, int index);
    void SetHairByIndex(int index) { SetHeadPreset(PresetKind::Hair, index); }
    void SetBeardByIndex(int index) { SetHeadPreset(PresetKind::Beard, index); }

    void SetBodyColor(BodyColorPart part, Color color);
    Color GetBodyColor(BodyColorPart part) const;

    CharacterCustomizationSetup GetSetup() const;
    void SetCharacterSetup(const CharacterCustomizationSetup& setup) { ApplyToCharacter(setup); }
    BodyInfo GetBodyInfo() const;

    // There is one saved avatar, whatever the name.
    void SaveToFile(const std::string& name) const;
    void LoadFromFile(const std::string& name);
    void ClearFromFile(const std::string& name) const;

private:
    void ApplyToCharacter(const CharacterCustomizationSetup& setup);
    void SetHeadPreset(PresetKind kind, int index);
    /// False, with nothing changed, when there is no such preset.
    bool Wear(PresetKind kind, int index, MeshRenderer& anchor);
    void ShowUncoveredParts();
    void Shape(MeshRenderer& renderer, const std::string& shape, float weight) const;
    void ShapeFace(const std::string& shape, float weight);

    std::map<std::string, Ref<MeshRenderer>> characterParts;
    std::map<ClothesPartType, Ref<MeshRenderer>> clothesAnchors;
    Asset<Wardrobe> wardrobe;
    SharedMaterial bodyMaterial;
    /// Shapes, such as a shut eye, that have little to show below 0 and so go only a little way there.
    std::vector<std::string> oneWayShapes;

    SharedMaterial _bodyMaterialInstance;
    std::map<BodyColorPart, Color> bodyColors;
    std::map<std::string, float> bodyShapeWeight;
    Outfit activeIndex{{PresetKind::Hair, 0},          {PresetKind::Beard, kNoPreset},
                       {PresetKind::Hat, kNoPreset},   {PresetKind::Accessory, kNoPreset},
                       {PresetKind::Shirt, kNoPreset}, {PresetKind::Pants, kNoPreset},
                       {PresetKind::Shoes, kNoPreset}};
};

}  // namespace game

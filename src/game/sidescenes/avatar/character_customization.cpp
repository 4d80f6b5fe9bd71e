/*
 * Shapes, dresses and dyes one body, keeping a record of each choice beside what it sends to the
 * renderers. Weights go to bodyShapeWeight, presets to activeIndex and colours to bodyColors.
 * Those records let a newly worn mesh take on the present shape and let GetSetup describe the
 * avatar without asking the renderers. Whole-avatar operations, such as resetting, randomizing and
 * applying a saved setup, all run through the same single-item setters, so the records stay in
 * step.
 */
#include "game/sidescenes/avatar/character_customization.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/shell/save/save_data_manager.h"

namespace game {
namespace {

// Share of a negative weight that a shape listed in oneWayShapes receives: -100 is shown as -15.
constexpr float kOneWayShare = 0.15f;
// OralCavity and Teeth are not listed, so Setup and ResetAll leave their colours alone.
constexpr std::array kDyedParts{BodyColorPart::Skin, BodyColorPart::Eye, BodyColorPart::Hair,
                                BodyColorPart::Underpants};
constexpr std::array kClothes{ClothesPartType::Accessory, ClothesPartType::Hat, ClothesPartType::Pants,
                              ClothesPartType::Shoes, ClothesPartType::Shirt};

// Skin gives "_SkinColor". The material's property names must follow this pattern.
std::string ColorProperty(BodyColorPart part) {
    return "_" + EnumName(part) + "Color";
}

PresetKind KindOf(ClothesPartType type) {
    using enum PresetKind;
    // Listed in the order of ClothesPartType, so Shoes, value 3, picks PresetKind::Shoes.
    // Reordering either one alone would dress the wrong slot, and a value past the end makes at()
    // throw.
    return std::array{Hat, Shirt, Pants, Shoes, Accessory}.at(static_cast<size_t>(type));
}

template <class T>
bool IsChosen(const std::vector<T>& only, const T& item) {
    return only.empty() || std::ranges::count(only, item) > 0;
}

}  // namespace

REGISTER_TYPE(CharacterCustomization);

void CharacterCustomization::Describe(Fields<CharacterCustomization>& f) {
    f.Required("characterParts", &CharacterCustomization::characterParts);
    f.Required("clothesAnchors", &CharacterCustomization::clothesAnchors);
    f.Required("wardrobe", &CharacterCustomization::wardrobe);
    f.Required("bodyMaterial", &CharacterCustomization::bodyMaterial);
    f.Field("oneWayShapes", &CharacterCustomization::oneWayShapes);
    f.Watch("setup", [](const CharacterCustomization& self) { return ToStored(self.GetSetup()); });
    f.Action("SetFaceShape", &CharacterCustomization::SetFaceShape);
    f.Action("SetElementByIndex", &CharacterCustomization::SetElementByIndex);
    f.Action("SetHairByIndex", &CharacterCustomization::SetHairByIndex);
    f.Action("SetBeardByIndex", &CharacterCustomization::SetBeardByIndex);
}

// Reapplies the stored colours, body shapes and hair. Face shapes, beard and clothes are not
// touched.
void CharacterCustomization::Setup() {
    for (const BodyColorPart part : kDyedParts) SetBodyColor(part, GetBodyColor(part));
    for (int i = 0; i < kBodyShapeCount; ++i)
        SetBodyShape(BodyShapeType(i), Weight(EnumName(BodyShapeType(i))));
    SetHairByIndex(activeIndex[PresetKind::Hair]);
}

void CharacterCustomization::ResetAll() {
    // Defaults are read from bodyMaterial and not through GetBodyColor, which would return the
    // dyes already chosen.
    for (const BodyColorPart part : kDyedParts)
        SetBodyColor(part, bodyMaterial->GetColor(ColorProperty(part)));
    for (int i = 0; i < kBodyShapeCount; ++i) SetBodyShape(BodyShapeType(i), 0);
    for (int i = 0; i < kFaceShapeCount; ++i) SetFaceShape(FaceShapeType(i), 0);
    SetBeardByIndex(kNoPreset);
    SetHairByIndex(0);
    for (const ClothesPartType type : kClothes) SetElementByIndex(type, kNoPreset);
    ResetSkin();
}

void CharacterCustomization::ResetSkin() {
    for (const auto& [name, part] : characterParts) part->SetEnabled(true);
}

// Draws a new look and returns its summary. Underpants keep their colour, as no draw is made for
// them.
BodyInfo CharacterCustomization::Randomize(bool isFemale) {
    constexpr int kFullWeight = 100, kFullestBreast = 30;
    const Outfit outfit = wardrobe->RandomOutfit(isFemale);
    SetHairByIndex(outfit.at(PresetKind::Hair));
    SetBeardByIndex(outfit.at(PresetKind::Beard));
    for (int i = 0; i < kBodyShapeCount; ++i) {
        // BreastSize is drawn up to 30, the other body shapes up to 100.
        const int limit = BodyShapeType(i) == BodyShapeType::BreastSize ? kFullestBreast : kFullWeight;
        SetBodyShape(BodyShapeType(i), static_cast<float>(Random().Range(0, limit)));
    }
    for (const ClothesPartType type : kClothes) SetElementByIndex(type, outfit.at(KindOf(type)));

    SetBodyColor(BodyColorPart::Skin, RandomColor(wardrobe->generator.skinColors));
    SetBodyColor(BodyColorPart::Hair, RandomColor(wardrobe->generator.hairColors));
    SetBodyColor(BodyColorPart::Eye, RandomColor(wardrobe->generator.eyeColors));

    std::map<FaceShapeType, float> face;
    for (int i = 0; i < kFaceShapeCount; ++i) {
        // Left out of the draw, so the mouth keeps the weight it already had.
        if (FaceShapeType(i) == FaceShapeType::Mouth_Open) continue;
        face[FaceShapeType(i)] = static_cast<float>(Random().Range(-kFullWeight, kFullWeight));
    }
    SetFaceShapeByArray(face);
    return GetBodyInfo();
}

void CharacterCustomization::Shape(MeshRenderer& renderer, const std::string& shape, float weight) const {
    // The curb is applied only on the way to the renderer. For a one-way shape -40 is stored but
    // -6 is shown, while 40 passes unchanged. Storing the curbed value would shrink it again each
    // time Wear replays it.
    const bool isCurbed = weight < 0 && std::ranges::count(oneWayShapes, shape) > 0;
    renderer.SetBlendShapeWeight(shape, isCurbed ? weight * kOneWayShare : weight);
}

// The two lists narrow which meshes change now, but the weight is recorded for the shape as a
// whole. A mesh put on later receives it even if its slot was not chosen here.
void CharacterCustomization::SetBodyShape(BodyShapeType type, float weight,
                                          const std::vector<std::string>& forPart,
                                          const std::vector<ClothesPartType>& forClothPart) {
    const std::string shape = EnumName(type);
    for (const auto& [name, part] : characterParts) {
        if (IsChosen(forPart, name)) Shape(*part, shape, weight);
    }
    for (const auto& [clothes, anchor] : clothesAnchors) {
        if (IsChosen(forClothPart, clothes)) Shape(*anchor, shape, weight);
    }
    bodyShapeWeight[shape] = weight;
}

void CharacterCustomization::ShapeFace(const std::string& shape, float weight) {
    // Head and beard move together so that the beard stays on the face. Both names must exist in
    // characterParts, or at() throws.
    for (const char* name : {"Head", "Beard"}) Shape(*characterParts.at(name), shape, weight);
    bodyShapeWeight[shape] = weight;
}

void CharacterCustomization::SetFaceShape(FaceShapeType type, float weight) {
    ShapeFace(EnumName(type), weight);
    // Worn items follow the face too, so that something like a hat keeps fitting the head.
    for (const auto& [clothes, anchor] : clothesAnchors) Shape(*anchor, EnumName(type), weight);
}

void CharacterCustomization::SetFaceShapeByArray(const std::map<FaceShapeType, float>& weights) {
    for (const auto& [type, weight] : weights) SetFaceShape(type, weight);
}

// Moves only head and beard. The weight is still recorded, so an item put on afterwards gets it
// through Wear.
void CharacterCustomization::SetMouthOpen(float weight) {
    ShapeFace(EnumName(FaceShapeType::Mouth_Open), weight);
}

float CharacterCustomization::Weight(const std::string& shape) const {
    const auto found = bodyShapeWeight.find(shape);
    // A shape that was never set counts as 0, and asking for it adds no entry.
    return found == bodyShapeWeight.end() ? 0 : found->second;
}

bool CharacterCustomization::Wear(PresetKind kind, int index, MeshRenderer& anchor) {
    const CharacterPreset* preset = wardrobe->Find(kind, index);
    // An unknown index is refused before anything changes, so the earlier item stays on. kNoPreset
    // goes on and clears the mesh.
    if (!preset && index != kNoPreset) return false;
    anchor.SetMesh(preset ? preset->GetMesh() : Asset<Mesh>());
    // Needed after each mesh change, as the new mesh must take on every weight set so far,
    // including those set while the slot was empty.
    for (const auto& [shape, weight] : bodyShapeWeight) Shape(anchor, shape, weight);
    activeIndex[kind] = index;
    return true;
}

void CharacterCustomization::SetElementByIndex(ClothesPartType type, int index) {
    // Covering is worked out again only after a successful change; a refused index is logged and
    // alters nothing.
    if (Wear(KindOf(type), index, *clothesAnchors.at(type))) return ShowUncoveredParts();
    LogError("Element <{0}> with index {1} not found. Please check Character Presets arrays.", EnumName(type),
             index);
}

void CharacterCustomization::SetHeadPreset(PresetKind kind, int index) {
    // The part is found by the kind's name, so characterParts must have entries called "Hair" and
    // "Beard".
    if (!Wear(kind, index, *characterParts.at(EnumName(kind))))
        LogError("{} with index {} not found", EnumName(kind), index);
}

void CharacterCustomization::ShowUncoveredParts() {
    // Starts from everything shown and then hides what each worn preset covers. Showing only the
    // parts of the removed item would be wrong when another item covers the same part.
    ResetSkin();
    for (const auto& [kind, index] : activeIndex) {
        const CharacterPreset* preset = wardrobe->Find(kind, index);
        if (!preset) continue;
        // Each name in covers must be a key of characterParts, or at() throws.
        for (const std::string& name : preset->covers) characterParts.at(name)->SetEnabled(false);
    }
}

void CharacterCustomization::SetBodyColor(BodyColorPart part, Color color) {
    // Created on the first dyeing and used from then on. Colours are written here because
    // bodyMaterial serves as the source of defaults for ResetAll and GetBodyColor.
    if (!_bodyMaterialInstance) _bodyMaterialInstance = SharedMaterial(*bodyMaterial);
    _bodyMaterialInstance->SetColor(ColorProperty(part), color);
    const auto dye = [this](MeshRenderer& renderer) {
        // Only renderers still on bodyMaterial are switched, which leaves those with a material of
        // their own alone. Renderers switched earlier already use the instance and need no second
        // change.
        if (renderer.GetSharedMaterial() == bodyMaterial) renderer.SetMaterial(_bodyMaterialInstance);
    };
    for (const auto& [name, renderer] : characterParts) dye(*renderer);
    for (const auto& [clothes, anchor] : clothesAnchors) dye(*anchor);
    bodyColors[part] = color;
}

Color CharacterCustomization::GetBodyColor(BodyColorPart part) const {
    return bodyColors.contains(part) ? bodyColors.at(part) : bodyMaterial->GetColor(ColorProperty(part));
}

// Goes through the ordinary setters, so an index the wardrobe does not know is logged and the item
// worn before stays on.
void CharacterCustomization::ApplyToCharacter(const CharacterCustomizationSetup& setup) {
    SetBodyColor(BodyColorPart::Skin, setup.SkinColor);
    SetBodyColor(BodyColorPart::Eye, setup.EyeColor);
    SetBodyColor(BodyColorPart::Hair, setup.HairColor);
    SetBodyColor(BodyColorPart::Underpants, setup.UnderpantsColor);
    for (int i = 0; i < kBodyShapeCount; ++i)
        SetBodyShape(BodyShapeType(i), setup.Weight(EnumName(BodyShapeType(i))));
    SetElementByIndex(ClothesPartType::Accessory, setup.Accessory);
    SetElementByIndex(ClothesPartType::Hat, setup.Hat);
    SetElementByIndex(ClothesPartType::Pants, setup.Pants);
    SetElementByIndex(ClothesPartType::Shoes, setup.Shoes);
    SetElementByIndex(ClothesPartType::Shirt, setup.TShirt);

    std::map<FaceShapeType, float> face;
    for (int i = 0; i < kFaceShapeCount; ++i)
        face[FaceShapeType(i)] = setup.Weight(EnumName(FaceShapeType(i)));
    // Erasing the entry leaves that shape at its present weight rather than overwriting it.
    face.erase(FaceShapeType::Eye_OffsetH);  // the record has no place for it
    SetFaceShapeByArray(face);
    SetHairByIndex(setup.Hair);
    SetBeardByIndex(setup.Beard);
}

CharacterCustomizationSetup CharacterCustomization::GetSetup() const {
    CharacterCustomizationSetup setup;
    // at() is usable in this const method because activeIndex starts with an entry for each of the
    // seven kinds and entries are never removed.
    setup.Hair = activeIndex.at(PresetKind::Hair);
    setup.Hat = activeIndex.at(PresetKind::Hat);
    setup.TShirt = activeIndex.at(PresetKind::Shirt);
    setup.Pants = activeIndex.at(PresetKind::Pants);
    setup.Shoes = activeIndex.at(PresetKind::Shoes);
    setup.Beard = activeIndex.at(PresetKind::Beard);
    setup.Accessory = activeIndex.at(PresetKind::Accessory);
    // These are the stored weights, before any one-way curb, so applying the setup again gives the
    // same shapes.
    for (const char* name : CharacterCustomizationSetup::kWeightNames) setup.weights[name] = Weight(name);
    // No instance means no colour has been set yet. The record then keeps its own initial colours,
    // though presets and weights are already filled in.
    if (!_bodyMaterialInstance) {
        Log("_bodyMaterialInstance がない");
        return setup;
    }
    setup.SkinColor = GetBodyColor(BodyColorPart::Skin);
    setup.EyeColor = GetBodyColor(BodyColorPart::Eye);
    setup.HairColor = GetBodyColor(BodyColorPart::Hair);
    setup.UnderpantsColor = GetBodyColor(BodyColorPart::Underpants);
    return setup;
}

BodyInfo CharacterCustomization::GetBodyInfo() const {
    BodyInfo info;
    for (int i = 0; i < kBodyShapeCount; ++i)
        info.BodyShapes[i] = static_cast<int>(Weight(EnumName(BodyShapeType(i))));
    // Skin, hair, eye: the order that BodyInfo lays down.
    info.Colors = {GetBodyColor(BodyColorPart::Skin), GetBodyColor(BodyColorPart::Hair),
                   GetBodyColor(BodyColorPart::Eye)};
    return info;
}

void CharacterCustomization::SaveToFile(const std::string&) const {
    SaveDataManager::Instance()->Save(SaveKeyUtility::CharacterCustom, GetSetup());
}

void CharacterCustomization::LoadFromFile(const std::string&) {
    const auto save = SaveDataManager::Instance();
    // With nothing saved the body keeps its present look instead of being given a default setup.
    if (!save->KeyExists(SaveKeyUtility::CharacterCustom)) return;
    ApplyToCharacter(save->Load(SaveKeyUtility::CharacterCustom, CharacterCustomizationSetup()));
}

void CharacterCustomization::ClearFromFile(const std::string&) const {
    // Removes the saved record only; the body on screen does not change.
    SaveDataManager::Instance()->DeleteKey(SaveKeyUtility::CharacterCustom);
}

}  // namespace game

/*
 * Turns a character setup into a flat table of named values and back again. Both directions walk
 * the same field list in VisitFields, so the names and their order can't drift apart. The shape
 * weights live in a map that may lack names, and looking one up gives 0 for a gap.
 */
#include "game/sidescenes/avatar/character_customization_setup.h"

namespace game {

// Each string is both a key in `weights` and an entry name in the record, so a changed spelling no
// longer finds the value stored under the old one.
const std::array<const char*, 49> CharacterCustomizationSetup::kWeightNames{
    "Fat",         "Muscles",      "Slimness",       "Thin",
    "BreastSize",  "Neck_Width",   "Ear_Size",       "Ear_Angle",
    "Jaw_Width",   "Jaw_Shift",    "Jaw_Offset",     "Cheek_Size",
    "Chin_Offset", "Eye_Width",    "Eye_Form",       "Eye_InnerCorner",
    "Eye_Corner",  "Eye_Rotation", "Eye_Offset",     "Eye_ScaleX",
    "Eye_ScaleY",  "Eye_Size",     "Eye_Close",      "Eye_Height",
    "Brow_Height", "Brow_Shape",   "Brow_Thickness", "Brow_Length",
    "Nose_Length", "Nose_Size",    "Nose_Angle",     "Nose_Offset",
    "Nose_Bridge", "Nose_Hump",    "Mouth_Offset",   "Mouth_Width",
    "Mouth_Size",  "Mouth_Open",   "Mouth_Bulging",  "LipsCorners_Offset",
    "Face_Form",   "Chin_Width",   "Chin_Form",      "Height",
    "Smile",       "Sadness",      "Surprise",       "Thoughtful",
    "Angry"};

float CharacterCustomizationSetup::Weight(const std::string& name) const {
    const auto found = weights.find(name);
    return found == weights.end() ? 0 : found->second;
}

namespace {

// Hands out mutable references, so one walk serves for reading and writing. `weights[name]`
// inserts a 0 for a missing name, so afterwards the map holds all the listed names.
void VisitFields(CharacterCustomizationSetup& setup, auto visit) {
    visit("Hair", setup.Hair);
    visit("Hat", setup.Hat);
    visit("TShirt", setup.TShirt);
    visit("Pants", setup.Pants);
    visit("Shoes", setup.Shoes);
    visit("Beard", setup.Beard);
    visit("Accessory", setup.Accessory);
    for (const char* name : CharacterCustomizationSetup::kWeightNames) visit(name, setup.weights[name]);
    visit("SkinColor", setup.SkinColor);
    visit("EyeColor", setup.EyeColor);
    visit("HairColor", setup.HairColor);
    visit("UnderpantsColor", setup.UnderpantsColor);
}

}  // namespace
}  // namespace game

namespace engine {

using game::CharacterCustomizationSetup;

Value Stored<CharacterCustomizationSetup>::Write(const CharacterCustomizationSetup& setup) {
    Table table;
    // The walk may insert weights, which the const original can't allow.
    CharacterCustomizationSetup copy = setup;
    game::VisitFields(copy, [&](const char* name, auto& field) {
        table.entries.push_back({name, ToStored(field)});
    });
    return table;
}

bool Stored<CharacterCustomizationSetup>::Read(CharacterCustomizationSetup& out, const Value& stored) {
    // `&=` does not short-circuit: after one field fails, the later ones are still read and the
    // result stays false.
    bool whole = true;
    game::VisitFields(
        out, [&]<class T>(const char* name, T& field) { whole &= Stored<T>::Read(field, stored[name]); });
    return whole;
}

}  // namespace engine

/*
 * Tracks where each cube piece lies and draws its share of the animal. CubeCell keeps three flags
 * in step with the quarter turns, while RotaionToShader hands the piece's current axes to its
 * materials every frame as cutting planes. Neither calls the other: the flags never reach the
 * shader, and the picture follows the object's rotation alone.
 */
#include "game/sidescenes/minigames/cube/cube_piece.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {

REGISTER_TYPE(CubeCell);
REGISTER_TYPE(RotaionToShader);

void CubeCell::Describe(Fields<CubeCell>& f) {
    f.Required("XYZ", &CubeCell::XYZ);
}

void CubeCell::Rotate180(int index) {
    // Two quarter turns flip both flags off the axis. About axis 0, {true, true, false} becomes
    // {true, true, true} and then {true, false, true}.
    Rotate90(index);
    Rotate90(index);
}

void CubeCell::Rotate90(int index) {
    index == 0 ? Rotate90X() : index == 1 ? Rotate90Y() : Rotate90Z();
}

void CubeCell::Reset() {
    // Flags and rotation go back together, or the piece would be drawn in one place and counted in
    // another.
    XYZ = XYZ_Original;
    Owner().SetLocalRotation(kNoRotation);
}

void RotaionToShader::Describe(Fields<RotaionToShader>& f) {
    f.Field("plane1Reverse", &RotaionToShader::plane1Reverse);
    f.Field("plane2Reverse", &RotaionToShader::plane2Reverse);
    f.Field("plane3Reverse", &RotaionToShader::plane3Reverse);
    f.Required("skinDeer", &RotaionToShader::skinDeer);
    f.Required("skinDog", &RotaionToShader::skinDog);
    f.Field("otherSkins", &RotaionToShader::otherSkins);
}

void RotaionToShader::SetupSkin(bool isDeer) {
    // Only visibility changes here. LateUpdate goes on feeding both skins, so the hidden one has
    // current planes when it is shown.
    skinDeer->SetEnabled(isDeer);
    skinDog->SetEnabled(!isDeer);
}

// After the tweens, or the cuts would trail a turning piece by a frame.
void RotaionToShader::LateUpdate() {
    SkinUpdate(*skinDeer);
    SkinUpdate(*skinDog);
    for (const Ref<MeshRenderer>& skin : otherSkins) SkinUpdate(*skin);
}

void RotaionToShader::SkinUpdate(MeshRenderer& skin) const {
    Material& material = skin.OwnMaterial();
    material.SetFloat("_Plane1Reverse", static_cast<float>(plane1Reverse));
    material.SetFloat("_Plane2Reverse", static_cast<float>(plane2Reverse));
    material.SetFloat("_Plane3Reverse", static_cast<float>(plane3Reverse));
    material.SetVector("_Normal1", Vec4(Owner().Right(), 0));
    material.SetVector("_Normal2", Vec4(Owner().Up(), 0));
    material.SetVector("_Normal3", Vec4(Owner().Forward(), 0));
}

}  // namespace game

#pragma once

#include <array>

#include "game/game.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// One of the eight pieces. Each sits at the cube's centre, so its rotation alone says where it is.
class CubeCell : public Behaviour {
public:
    static void Describe(Fields<CubeCell>& f);

    // These follow a turn about that axis.
    void Rotate180(int index);
    void Rotate90(int index);
    /// Back to its place in the solved cube.
    void Reset();

    std::array<bool, 3> XYZ{};  // whether it lies in the half that each axis turns

private:
    void Awake() override { XYZ_Original = XYZ; }
    void Rotate90X() { QuarterTurn(1, 2); }
    void Rotate90Y() { QuarterTurn(0, 2); }
    void Rotate90Z() { QuarterTurn(0, 1); }
    void QuarterTurn(int first, int second) { XYZ[first] = !std::exchange(XYZ[second], XYZ[first]); }

    std::array<bool, 3> XYZ_Original{};
};

/// Shows a piece's share of the animal: the whole of it, cut by three planes that turn with the piece.
class RotaionToShader : public Behaviour {
public:
    static void Describe(Fields<RotaionToShader>& f);

    void SetupSkin(bool isDeer);
    void SkinUpdate(MeshRenderer& skin) const;

private:
    void LateUpdate() override;

    int plane1Reverse = 0, plane2Reverse = 0, plane3Reverse = 0;  // 1 keeps the side behind the plane
    Ref<MeshRenderer> skinDeer, skinDog;
    std::vector<Ref<MeshRenderer>> otherSkins;  // such as the antlers, which are cut the same way
};

}  // namespace game

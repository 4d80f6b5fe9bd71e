#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "kits/fracture/shattered_mesh.h"

namespace engine {

class Fracturer;
class Fragment;
class MeshRenderer;

/// What is left of one mesh: its children are the pieces, on the layer "Fragment". It removes itself.
class Wreck : public Behaviour {
public:
    /// Makes the pieces where `original` shows them, and throws them apart.
    void Build(const fracture::ShatteredMesh& shattered, const MeshRenderer& original, Fracturer& fracturer,
               RandomStream& dice);
    /// The pieces stop being bodies, and shrink into the ground, all but those that lie low at rest, which
    /// stay as rubble until `Clear`.
    void Sink();
    void Clear();
    int BodyCount() const;

private:
    /// Crumbles the pieces that would fill the screen.
    void Update() override;

    std::vector<Ref<Fragment>> fragments;
    Ref<Fracturer> fracturer;
    float floor = 0;  // the height of the original's foot
};

}  // namespace engine

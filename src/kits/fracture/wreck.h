#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "kits/fracture/shattered_mesh.h"

namespace engine {

class Fracturer;
class Fragment;
class MeshRenderer;

/// What is left of one mesh: its children are the pieces, on the layer "Fragment". The pieces lie where they
/// fell for a while; then those on the original's ground stay there as its rubble, which is drawn as one
/// still mesh, and the rest sink away. What was too small to leave rubble removes itself.
class Wreck : public Behaviour {
public:
    /// Makes the pieces where `original` shows them, and throws them apart.
    void Build(const fracture::ShatteredMesh& shattered, const MeshRenderer& original, Fracturer& fracturer,
               RandomStream& dice);
    /// The pieces stop being bodies. Those on the original's ground settle into rubble, the rest sink.
    void Settle();
    /// Everything shrinks into the ground, rubble too, and the wreck removes itself.
    void Sink();
    int BodyCount() const;
    bool IsRubble() const { return rubble; }

private:
    /// Crumbles the pieces that would fill the screen.
    void Update() override;
    bool OnGround(const Fragment& fragment) const;
    /// Which pieces stay as rubble: those on the original's ground, while the heap has room.
    std::vector<bool> RubbleKept() const;
    /// Draws the pieces that are kept as one mesh without bones, and lets all their objects go.
    void Bake(const std::vector<bool>& keeps);
    Routine Subside(float seconds);

    std::vector<Ref<Fragment>> fragments;
    Bounds ground;  // of the original, whose foot is its floor
    bool leavesRubble = false;
    bool settled = false;
    bool rubble = false;
};

}  // namespace engine

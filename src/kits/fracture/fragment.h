#pragma once

#include "engine/core/behaviour.h"
#include "kits/fracture/shattered_mesh.h"

namespace engine {

class Fracturer;
class Rigidbody;

/// A piece of a wreck. It falls faster than is true, which suits a toy town, and raises dust where it lands.
class Fragment : public Behaviour {
public:
    /// Makes its object, which is already in place, a body.
    void Launch(const fracture::ShatteredMesh::Piece& piece, Vec3 velocity, Vec3 spinAxis, Fracturer& owner);
    /// It stops being a body, and shrinks to nothing as it drifts. Its object stays, as the wreck's bone.
    void Crumble(float seconds, Vec3 drift);
    /// It stops being a body, and lies where it is as rubble.
    void Settle();
    bool IsSolid() const { return solid; }
    /// Metres from its middle to the farthest corner that is drawn.
    float Reach() const { return reach; }
    Vec3 Velocity() const;

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    Routine Shrink(float seconds, Vec3 drift);

    Ref<Fracturer> fracturer;
    Ref<Rigidbody> body;
    float radius = 1;  // metres from its middle to its farthest corner, roughly, for its spin and dust
    float reach = 1;
    Color color;
    bool solid = false;
    bool settled = false;  // as rubble
    bool landed = false;
};

}  // namespace engine

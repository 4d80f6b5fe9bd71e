#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "kits/fracture/shattered_mesh.h"

namespace engine {

class MeshRenderer;
class ParticleSystem;
class Wreck;

/// How one object breaks, where the defaults will not do.
class FractureOptions : public Component {
public:
    static void Describe(Fields<FractureOptions>& f);
    /// The object's options, which are added if it has none.
    static FractureOptions& On(Object& object);

    /// The rectangle of its texture, as two corners, that the cut faces show.
    Vec4 crossSectionUv{0, 0, 1, 1};
};

/// Breaks objects into pieces that fly, settle and sink away. A scene has one.
class Fracturer : public Behaviour {
public:
    static void Describe(Fields<Fracturer>& f);

    /// Puts a wreck in the place of each mesh shown on and below `target`, which the caller then hides. A
    /// skinned mesh breaks in its rest pose.
    void Explode(Object& target);
    /// The pieces that are bodies now.
    int FragmentCount() const;

    /// A cloud, and a spray of chips, for a piece `size` metres across.
    void RaiseDust(Vec3 point, float size, Color color);
    /// Keeps what is left of a wreck, and clears the oldest rubble beyond `maxRubble`.
    void KeepRubble(Wreck& wreck);

private:
    void Break(const MeshRenderer& renderer, Vec4 crossSectionUv);
    const fracture::ShatteredMesh& Shattered(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv);
    void MakeRoomFor(int count);
    void Spray(ParticleSystem& system, Vec3 point, int count, float size, Color tint);
    void ShakeCamera(const Bounds& bounds) const;

    int maxFragments = 160;           // beyond this the oldest wreck sinks at once
    int maxPieces = 72;               // of one mesh
    int maxRubble = 3;                // wrecks whose rubble stays
    Ref<ParticleSystem> dust, chips;  // as they should look for a piece a metre across

    std::deque<Ref<Wreck>> wrecks;  // the oldest first
    std::deque<Ref<Wreck>> rubble;  // the oldest first
    struct Pattern {
        Asset<Mesh> original;
        int count = 0;
        Vec4 crossSectionUv;
        fracture::ShatteredMesh shattered;
    };
    std::deque<Pattern> patterns;  // each mesh is cut only once
    RandomStream dice;
};

}  // namespace engine

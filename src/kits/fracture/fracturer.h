#pragma once

#include <deque>
#include <future>

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "kits/fracture/shattered_mesh.h"

namespace engine {

class MeshRenderer;
class ParticleSystem;
class Wreck;

/// What every break in the run heeds. A service.
struct FractureSettings {
    /// The pieces that the smallest mesh breaks into. A larger one adds more for its size.
    int targetFragmentCount = 5;
};

/// How one object breaks, where the defaults will not do.
class FractureOptions : public Component {
public:
    static void Describe(Fields<FractureOptions>& f);
    /// The object's options, which are added if it has none.
    static FractureOptions& On(Object& object);

    /// The rectangle of its texture, as two corners, that the cut faces show.
    Vec4 crossSectionUv{0, 0, 1, 1};
};

/// Breaks objects into pieces that fly, lie a while and sink away, but for the rubble of what was large. A
/// scene has one.
class Fracturer : public Behaviour {
public:
    static void Describe(Fields<Fracturer>& f);

    /// Cuts, on a worker, each mesh shown on and below `target` as it would break now, so that breaking it
    /// later only puts the pieces in place. The cut is the same whenever it is made; a break that comes
    /// before the worker is done waits for it.
    void Prepare(const Object& target);
    /// Puts a wreck in the place of each mesh shown on and below `target`, which the caller then hides. A
    /// skinned mesh breaks in its rest pose.
    void Explode(Object& target);
    /// The pieces that are bodies now.
    int FragmentCount() const;

    /// A cloud, and a spray of chips, for a piece `size` metres across.
    void RaiseDust(Vec3 point, float size, Color color);

private:
    /// What a mesh is cut into, and the corners of its pieces' colliders.
    struct Cut {
        fracture::ShatteredMesh shattered;
        std::vector<std::vector<Vec3>> hulls;
    };
    struct Pattern {
        Asset<Mesh> original;
        int count = 0;
        Vec4 crossSectionUv;
        std::shared_future<Cut> cut;
        bool used = false;  // its pieces' colliders have been handed their corners
    };

    void Update() override;
    void Break(const MeshRenderer& renderer, Vec4 crossSectionUv);
    /// The pieces that `renderer`'s mesh breaks into.
    int PieceCount(const MeshRenderer& renderer) const;
    /// The pattern for the mesh, which is cut on the worker unless it has been already.
    Pattern& Find(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv);
    const fracture::ShatteredMesh& Shattered(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv);
    /// Hands the worker the cuts asked for since it was last given some.
    void StartCutting();
    void MakeRoomFor(int count);
    void Spray(ParticleSystem& system, Vec3 point, int count, float size, Color tint);
    void ShakeCamera(const Bounds& bounds) const;

    int maxFragments = 160;           // beyond this the oldest wreck settles at once
    int maxRubble = 40;               // heaps; beyond this the oldest sinks
    int maxPieces = 72;               // of one mesh
    Ref<ParticleSystem> dust, chips;  // as they should look for a piece a metre across

    std::deque<Ref<Wreck>> wrecks;  // the oldest first
    std::deque<Pattern> patterns;   // each mesh is cut only once
    RandomStream dice;
    std::vector<std::packaged_task<Cut()>> asked;  // not yet handed to the worker
    std::deque<std::future<void>> cutting;         // last, so that it is waited for before the rest goes
};

}  // namespace engine

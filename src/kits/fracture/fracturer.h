#pragma once

#include <atomic>
#include <deque>
#include <future>

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/worker.h"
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
    Fracturer() = default;
    Fracturer(const Fracturer&) = delete;
    Fracturer& operator=(const Fracturer&) = delete;
    /// Waits for the cuts under way.
    ~Fracturer() override;

    /// Keeps `target` in mind as something that may break. While the main camera is near it, each mesh shown
    /// on and below it is cut on a worker, as it would break then, so that breaking it only puts the pieces
    /// in place. A cut is the same whenever it is made; a break that comes before the worker is done waits
    /// for it.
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
    /// Made once, by the worker or by a break that cannot wait for it.
    struct CutJob {
        void Run() {
            if (!claimed.test_and_set()) task();
        }

        std::packaged_task<Cut()> task;
        std::atomic_flag claimed;
    };
    struct Pattern {
        Asset<Mesh> original;
        int count = 0;
        Vec4 crossSectionUv;
        std::shared_ptr<CutJob> job;
        std::shared_future<Cut> cut;
        bool used = false;    // its pieces' colliders have been handed their corners
        bool wanted = false;  // by something near the camera
    };

    void Update() override;
    /// Has what is near the camera cut, and lets go of the cuts, never used, of what it has left.
    void LookAround();
    void Break(const MeshRenderer& renderer, Vec4 crossSectionUv);
    /// The pieces that `renderer`'s mesh breaks into.
    int PieceCount(const MeshRenderer& renderer) const;
    /// Whether cutting it as it breaks would cost that frame too much.
    bool IsWorthCuttingAhead(const MeshRenderer& renderer) const;
    Pattern* Existing(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv);
    /// Lets go of the patterns of meshes that were made at run time and have since been dropped.
    void ForgetDropped();
    /// The pattern for the mesh, which is cut on the worker unless it has been already.
    Pattern& Find(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv);
    const fracture::ShatteredMesh& Shattered(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv);
    /// Hands the worker, unless it is busy, the cuts asked for since it was last given some.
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
    /// Something that may break, and those of its meshes that are worth cutting ahead.
    struct Breakable {
        Ref<Object> target;
        std::vector<Ref<MeshRenderer>> renderers;
    };
    std::vector<Breakable> breakables;
    int untilLook = 0;                           // frames
    std::vector<std::shared_ptr<CutJob>> asked;  // not yet handed to the worker
    std::atomic<bool> cutting = false;
};

}  // namespace engine

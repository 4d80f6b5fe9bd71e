#pragma once

#include <future>
#include <limits>

#include "game/city/vehicles/denting/deform_chunks.h"
#include "game/game.h"

namespace engine {
class MeshRenderer;
struct Mesh;
}  // namespace engine

namespace game {

/// Dents a renderer's mesh where its own object is hit, and shows the result at most once a frame.
///
/// The work may go to other threads. Each job waits for the one before it, and the main thread touches the
/// chunks and vertices only once the last is done, so the outcome is that of doing it all at once.
class MeshDeformer : public Behaviour {
public:
    static void Describe(Fields<MeshDeformer>& f);
    ~MeshDeformer() override { FinishWork(); }

    /// With no renderer given, it takes its object's own.
    void Setup(Ref<MeshRenderer> meshFilter);
    /// Takes a point and a velocity in the world.
    void DeformMesh(Vec3 point, Vec3 relativeVelocity);
    void ClearChunks();
    /// Takes the dents out. There are no new ones until the next `Setup`.
    void resetDeformation();
    bool IsDented() const { return dentCount > 0; }

    // These wait for the workers.
    const std::vector<DeformChunk>& Chunks();
    const std::vector<Vec3>& Vertices();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { FinishWork(); }
    void OnCollisionEnter(const Collision& collision) override;

    void Run(bool onWorker, std::function<void()> job);
    void FinishWork();
    bool IsWorking() const;
    void CopyVertices();
    bool Ignores(const Object& object) const;
    float RemappedClamp() const;
    void WriteBack();

    bool UsePreCalulatedThreading = false;
    bool UseRuntimeThreading = false;
    std::vector<Ref<Object>> ignoreObjects;
    int minChunksCubed = 2;
    int maxVertsPerChunk = 100;
    Vec2 minMaxCollisionVelocity{1, 50};  // m/s
    Vec2 minMaxDeformationRange{0, 1};    // the metres that those give
    /// As a collision speed: no vertex moves farther at once than that would dent.
    float deformationClampValue = std::numeric_limits<float>::max();
    bool limitDeformationToChunks = false;
    float startTimer = 0.1f;  // seconds
    Ref<MeshRenderer> overrideMeshFilter;

    Asset<Mesh> baseMesh;
    bool isSetUp = false;
    int dentCount = 0;
    std::shared_future<void> lastJob;
    // The workers' share.
    std::vector<DeformChunk> deformChunks;
    std::vector<Vec3> currentVertices;
    bool changedMesh = false;
};

/// The deformer of a ridable vehicle, whose mesh is chosen as it is boarded.
class DVehicleDeformer : public MeshDeformer {
public:
    static void Describe(Fields<DVehicleDeformer>& f);

    void MeshChange(Ref<MeshRenderer> meshFilter);
    /// Hands the dented mesh to another renderer.
    void MeshChange_GetOff(Ref<MeshRenderer> meshFilter) const;

private:
    Ref<MeshRenderer> currentMesh;
};

}  // namespace game

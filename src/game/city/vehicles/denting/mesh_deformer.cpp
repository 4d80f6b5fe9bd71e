/*
 * Turns collisions into dents in its own copy of the mesh's vertices and shows them by swapping in
 * a new mesh. Setup copies the vertices and starts the chunking, DeformMesh brings a hit into the
 * mesh's space and starts a push, and Update writes the result back once no job is running. Run
 * keeps the jobs in order, and FinishWork has to come before the main thread touches what they
 * share. baseMesh is left unchanged, as the source of each written mesh and of a reset.
 */
#include "game/city/vehicles/denting/mesh_deformer.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

void RecalculateNormals(Mesh& mesh) {
    std::vector<Vec3> sums(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
        const Vec3 face = Cross(at(1) - at(0), at(2) - at(0));
        // The cross product's length grows with the triangle's area, so large faces weigh more in
        // a shared vertex's normal.
        for (size_t corner = 0; corner < 3; ++corner) sums[mesh.indices[i + corner]] += face;
    }
    for (size_t i = 0; i < sums.size(); ++i) {
        // A vertex in no triangle, or whose faces cancel out, keeps its old normal.
        if (const Vec3 normal = Normalized(sums[i]); normal != kZero) mesh.vertices[i].normal = normal;
    }
}

}  // namespace

REGISTER_TYPE(MeshDeformer);

void MeshDeformer::Describe(Fields<MeshDeformer>& f) {
    f.Field("UsePreCalulatedThreading", &MeshDeformer::UsePreCalulatedThreading);
    f.Field("UseRuntimeThreading", &MeshDeformer::UseRuntimeThreading);
    f.Field("ignoreObjects", &MeshDeformer::ignoreObjects);
    f.Field("minChunksCubed", &MeshDeformer::minChunksCubed);
    f.Field("maxVertsPerChunk", &MeshDeformer::maxVertsPerChunk);
    f.Field("minMaxCollisionVelocity", &MeshDeformer::minMaxCollisionVelocity);
    f.Field("minMaxDeformationRange", &MeshDeformer::minMaxDeformationRange);
    f.Field("deformationClampValue", &MeshDeformer::deformationClampValue);
    f.Field("limitDeformationToChunks", &MeshDeformer::limitDeformationToChunks);
    f.Field("startTimer", &MeshDeformer::startTimer);
    f.Field("overrideMeshFilter", &MeshDeformer::overrideMeshFilter);
    f.Watch("DentCount", &MeshDeformer::dentCount);
    f.Action("resetDeformation", &MeshDeformer::resetDeformation);
}

void MeshDeformer::Start() {
    // Setup may already have run through MeshChange, and need not be repeated.
    if (overrideMeshFilter && !isSetUp) Setup(overrideMeshFilter);
}

void MeshDeformer::Setup(Ref<MeshRenderer> meshFilter) {
    ClearChunks();
    overrideMeshFilter = meshFilter ? meshFilter : GetComponent<MeshRenderer>();
    if (!overrideMeshFilter || !overrideMeshFilter->GetMesh()) {
        LogError("MeshDeformer has no MeshFilter so will not perform deformations.");
        return Destroy(*this);
    }
    baseMesh = overrideMeshFilter->GetMesh();
    CopyVertices();
    // This may be set before the chunks are built, because a dent's job runs after the chunking.
    isSetUp = true;
    Run(UsePreCalulatedThreading,
        [this, bounds = baseMesh->bounds, settings = ChunkSettings{minChunksCubed, maxVertsPerChunk}] {
            deformChunks = ChunkSetUp(currentVertices, bounds, settings);
        });
}

void MeshDeformer::CopyVertices() {
    currentVertices.clear();
    for (const Mesh::Vertex& vertex : baseMesh->vertices) currentVertices.push_back(vertex.position);
    changedMesh = false;
}

void MeshDeformer::ClearChunks() {
    FinishWork();
    deformChunks.clear();
    isSetUp = false;
}

void MeshDeformer::resetDeformation() {
    if (!baseMesh) return;
    // Waits for the workers, after which the vertices can be overwritten.
    ClearChunks();
    CopyVertices();
    overrideMeshFilter->SetMesh(baseMesh);
}

const std::vector<DeformChunk>& MeshDeformer::Chunks() {
    FinishWork();
    return deformChunks;
}

const std::vector<Vec3>& MeshDeformer::Vertices() {
    FinishWork();
    return currentVertices;
}

void MeshDeformer::OnCollisionEnter(const Collision& collision) {
    if (startTimer > 0 || Length(collision.relativeVelocity) < minMaxCollisionVelocity.x) return;
    if (&collision.Other() == &Owner() || Ignores(collision.Other()) ||
        Ignores(collision.ownCollider->Owner()))
        return;
    // Each contact gets a dent at the full velocity, so a hit with four contacts pushes four
    // times.
    for (const ContactPoint& contact : collision.contacts)
        DeformMesh(contact.point, collision.relativeVelocity);
}

bool MeshDeformer::Ignores(const Object& object) const {
    return std::ranges::count(ignoreObjects, &object, &Ref<Object>::Get) > 0;
}

float MeshDeformer::RemappedClamp() const {
    const Vec2 speeds = minMaxCollisionVelocity, depths = minMaxDeformationRange;
    // With the default ranges, a clamp value of 25.5 gives (25.5 - 1) / 49 = 0.5 metres, and the
    // default value is cut to 50, which gives 1.
    return RemapFloat(Clamp(deformationClampValue, speeds.x, speeds.y), speeds.x, speeds.y, depths.x,
                      depths.y);
}

void MeshDeformer::DeformMesh(Vec3 point, Vec3 relativeVelocity) {
    if (!isSetUp || !overrideMeshFilter) return;
    const Vec2 speeds = minMaxCollisionVelocity, depths = minMaxDeformationRange;
    // Speeds above the range count as its top: by default 80 m/s is cut to 50 and gives a push of
    // 1 metre.
    const Vec3 push =
        RemapVector3(ClampLength(relativeVelocity, speeds.y), speeds.x, speeds.y, depths.x, depths.y);
    const Object& shown = overrideMeshFilter->Owner();
    const Dent dent{shown.InverseTransformPoint(point), shown.InverseTransformDirection(push),
                    RemappedClamp(), limitDeformationToChunks};
    ++dentCount;
    Run(UseRuntimeThreading, [this, dent, settings = ChunkSettings{minChunksCubed, maxVertsPerChunk}] {
        // Unlike ||, |= runs the push even when the flag is already set, and it keeps a true from
        // an earlier job that Update has not shown yet.
        changedMesh |= DoDeformationOnThread(currentVertices, deformChunks, dent, settings);
    });
}

void MeshDeformer::Run(bool onWorker, std::function<void()> job) {
    if (!onWorker) {
        // Work done in place must also come after whatever is still queued.
        FinishWork();
        return job();
    }
    // The copy of lastJob orders the jobs and also keeps this assignment from blocking, since the
    // last holder of a std::async result waits for it on release.
    lastJob = std::async(std::launch::async, [before = lastJob, job = std::move(job)] {
        if (before.valid()) before.wait();
        job();
    });
}

void MeshDeformer::FinishWork() {
    if (lastJob.valid()) std::exchange(lastJob, {}).wait();
}

bool MeshDeformer::IsWorking() const {
    return lastJob.valid() && lastJob.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void MeshDeformer::Update() {
    if (startTimer > 0) {
        startTimer -= Time::Delta();
        return;
    }
    // Tries again at the next Update instead of holding this frame up.
    if (IsWorking()) return;
    FinishWork();
    // Taking the flag lets several dents since the last write share one new mesh.
    if (std::exchange(changedMesh, false) && overrideMeshFilter) WriteBack();
}

void MeshDeformer::WriteBack() {
    // A fresh copy leaves baseMesh undented for resetDeformation and for whatever else uses that
    // mesh.
    auto dented = std::make_shared<Mesh>(*baseMesh);
    for (size_t i = 0; i < currentVertices.size(); ++i) dented->vertices[i].position = currentVertices[i];
    RecalculateNormals(*dented);
    dented->RecalculateBounds();
    overrideMeshFilter->SetMesh(Asset<Mesh>(dented));
}

REGISTER_TYPE(DVehicleDeformer);

void DVehicleDeformer::Describe(Fields<DVehicleDeformer>& f) {
    f.Action("MeshChange_GetOff", &DVehicleDeformer::MeshChange_GetOff);
}

void DVehicleDeformer::MeshChange(Ref<MeshRenderer> meshFilter) {
    Log("MeshChange");
    Setup(meshFilter);
    currentMesh = meshFilter;
}

void DVehicleDeformer::MeshChange_GetOff(Ref<MeshRenderer> meshFilter) const {
    // Does nothing until MeshChange has been given a renderer.
    if (meshFilter && currentMesh) meshFilter->SetMesh(currentMesh->GetMesh());
}

}  // namespace game

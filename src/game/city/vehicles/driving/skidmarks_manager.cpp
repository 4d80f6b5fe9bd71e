/*
 * Keeps skid marks in a ring of sections and turns them into strips of quads. AddSkidMark links a
 * mark to the one before it through LastIndex, so several wheels can lay trails in the same ring.
 * LateUpdate then rebuilds the mesh once for all the marks added since its last call. Indices grow
 * until Setup starts them again at 0, and At maps them to slots.
 */
#include "game/city/vehicles/driving/skidmarks_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/mesh/mesh.h"

namespace game {
namespace {

constexpr float DistanceBetweenMarks = 0.5f;  // metres

}  // namespace

REGISTER_TYPE(SkidmarksManager);

void SkidmarksManager::Describe(Fields<SkidmarksManager>& f) {
    f.Field("MaxMarksNumber", &SkidmarksManager::MaxMarksNumber);
    f.Field("MarkWidth", &SkidmarksManager::MarkWidth);
    f.Field("GroundDistance", &SkidmarksManager::GroundDistance);
    f.Field("BrakeSound", &SkidmarksManager::BrakeSound);
    f.Watch("MarkCount", &SkidmarksManager::nextIndex);
}

void SkidmarksManager::Setup() {
    // At least one section, since At takes the remainder by the size.
    sections.assign(std::max(MaxMarksNumber, 1), {});
    nextIndex = 0;
    UpdateMesh();
}

int SkidmarksManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    if (lastIndex >= nextIndex) lastIndex = kNoMark;  // from before the road was wiped
    if (lastIndex > 0 && Distance(position, At(lastIndex).Position) < DistanceBetweenMarks) return lastIndex;

    Section mark{.Position = position + normal * GroundDistance,
                 .Normal = normal,
                 .Intensity = static_cast<uint8_t>(Clamp01(intensity) * 255),
                 .LastIndex = lastIndex};
    if (lastIndex != kNoMark) {
        Section& last = At(lastIndex);
        const Vec3 side = Normalized(Cross(mark.Position - last.Position, normal)) * MarkWidth;
        mark.PositionLeft = mark.Position + side;
        mark.PositionRight = mark.Position - side;
        // The first mark of a trail has no direction until a second one follows, so it gets its
        // edges here.
        if (last.LastIndex == kNoMark) {
            last.PositionLeft = last.Position + side;
            last.PositionRight = last.Position - side;
        }
    }
    // Once the ring is full this overwrites the oldest mark: with 1024 sections, mark 1024 lands
    // in slot 0.
    At(nextIndex) = mark;
    hasNewMark = true;
    return nextIndex++;
}

void SkidmarksManager::LateUpdate() {
    if (BrakeSound) BrakeSound->SetEnabled(hasNewMark);
    if (std::exchange(hasNewMark, false)) UpdateMesh();
}

void SkidmarksManager::UpdateMesh() {
    auto mesh = std::make_shared<Mesh>();
    // With 1024 sections and nextIndex at 1030, marks 6 to 1029 are left.
    const int oldest = std::max(nextIndex - static_cast<int>(sections.size()), 0);
    for (int index = oldest; index < nextIndex; ++index) {
        const Section& mark = At(index);
        // Skips the start of a trail, whose kNoMark of -1 is below `oldest`, and a mark whose
        // predecessor has been overwritten, since that slot now holds a newer mark.
        if (mark.LastIndex < oldest) continue;
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        for (const Section& end : {At(mark.LastIndex), mark}) {
            for (const Vec3& corner : {end.PositionLeft, end.PositionRight}) {
                mesh->vertices.push_back(
                    {.position = corner, .normal = end.Normal, .color = {255, 255, 255, end.Intensity}});
            }
        }
        // Corners 0 and 1 are the left and right of the earlier mark, 2 and 3 those of this one.
        for (const uint32_t corner : {0, 2, 1, 2, 3, 1}) mesh->indices.push_back(first + corner);
    }
    mesh->slots = {{0, static_cast<uint32_t>(mesh->indices.size())}};
    mesh->RecalculateBounds();
    GetComponent<MeshRenderer>()->SetMesh(mesh->indices.empty() ? Asset<Mesh>() : Asset<Mesh>(mesh));
}

}  // namespace game

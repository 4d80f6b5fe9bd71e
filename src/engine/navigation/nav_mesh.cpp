/*
 * Picks the navigation surface that suits a walker and runs its crowd. `For` chooses among the
 * scene's surfaces, and `Internal` makes the chosen one's `Crowd` at its first use, whoever asks
 * first: `Start`, `Update`, an agent or `SamplePosition`. A position query can therefore come
 * before the surface has started.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/navigation/internal/crowd.h"

namespace engine {

REGISTER_TYPE(NavMeshSurface);

void NavMeshSurface::Describe(Fields<NavMeshSurface>& f) {
    f.Field("settings", &NavMeshSurface::settings);
    f.Field("maxAgents", &NavMeshSurface::maxAgents);
}

void NavMeshSettings::Describe(Fields<NavMeshSettings>& f) {
    f.Field("min", &NavMeshSettings::min);
    f.Field("max", &NavMeshSettings::max);
    f.Field("layers", &NavMeshSettings::layers);
    f.Field("agentRadius", &NavMeshSettings::agentRadius);
    f.Field("agentHeight", &NavMeshSettings::agentHeight);
    f.Field("stepHeight", &NavMeshSettings::stepHeight);
    f.Field("maxSlope", &NavMeshSettings::maxSlope);
    f.Field("cellSize", &NavMeshSettings::cellSize);
    f.Field("ignoredTag", &NavMeshSettings::ignoredTag);
    f.Field("smallestObstacle", &NavMeshSettings::smallestObstacle);
}

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() = default;

Ref<NavMeshSurface> NavMeshSurface::For(float agentRadius) {
    // Pairs compare their first part first, so a surface made for a wider walker loses to one that
    // is not. For an agent of 0.5 and surfaces of 0.3, 0.4 and 0.6, the 0.4 wins with (false,
    // 0.1). If all are too wide, the narrowest is taken.
    const auto misfit = [&](const Ref<NavMeshSurface>& surface) {
        const float spare = agentRadius - surface->settings.agentRadius;
        return std::pair(spare < 0, std::abs(spare));
    };
    const auto surfaces = FindObjectsOfType<NavMeshSurface>();
    return surfaces.empty() ? nullptr : std::ranges::min(surfaces, {}, misfit);
}

navigation::Crowd& NavMeshSurface::Internal() {
    if (!crowd) crowd = std::make_unique<navigation::Crowd>(settings, maxAgents);
    return *crowd;
}

void NavMeshSurface::Update() {
    // While game time stands still the crowd takes no step.
    if (Time::Delta() > 0) Internal().Update(Time::Delta());
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, float agentRadius) {
    const Ref<NavMeshSurface> surface = NavMeshSurface::For(agentRadius);
    if (!surface) return {};
    const auto place = surface->Internal().Nearest(point, maxDistance);
    if (!place) return {};
    return place->point;
}

}  // namespace engine

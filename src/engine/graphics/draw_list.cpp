#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <bit>
#include <span>
#include <tuple>
#include <utility>

#include "engine/core/showing.h"
#include "engine/graphics/image.h"
#include "engine/graphics/placing.h"

namespace engine {
namespace {

// A thing is left out once its radius is less than this share of half the view's height.
constexpr float kSmallestShown = 0.011f;
constexpr float kSmallestCaster = 0.03f;
// A crowd gives up detail to keep a view within this, but is always left a share of its own.
constexpr int kTrianglesAView = 99000;
constexpr int kAlwaysInFull = 6;
constexpr int kLeastForFigures = 30000;
// A mesh of at most this many vertices that is the only one of its kind in a view is placed in the world as
// the view is listed, and drawn with the rest of them in its material: debris above all, whose every piece is
// a mesh of its own.
constexpr size_t kLooseVertices = 300;

struct KindHash {
    size_t operator()(const DrawList::Kind& kind) const {
        return std::hash<const void*>()(kind.mesh) * 31 + std::hash<const void*>()(kind.material) +
               kind.firstIndex;
    }
};

/// What shaders/sprite.frag draws: the radius of the hole, the width of the edge, and how square it is.
Vec3 Outline(ParticleShape shape) {
    constexpr std::array<Vec3, 4> kOutlines{{{-2, 1, 0}, {-2, 0.14f, 0}, {0.62f, 0.18f, 0}, {-2, 0.06f, 1}}};
    return kOutlines[static_cast<size_t>(shape)];
}

}  // namespace

Mat4 FromRows(const MatrixRows& rows) {
    return glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

void DrawList::Begin(const View& from, const Atmosphere& air, std::span<const RenderScene::Entry> entries) {
    Showing::BeginListing();
    view = from;
    atmosphere = air;
    hasShadows = view.shadowDistance > 0 && air.shadowStrength > 0 && air.sunIntensity > 0;
    shadowProjection = hasShadows ? ShadowProjection(view, air.ToSun()) : Mat4(1);
    for (auto* batches : {&shadowBatches, &opaqueBatches, &blendedBatches}) batches->clear();
    for (auto* items : {&shadowItems, &opaqueItems, &blendedItems}) items->clear();
    submitted.clear();
    bones.clear();
    sprites.vertices.clear();
    sprites.indices.clear();
    pieces.clear();
    // Sprites are already in the world, and all use the first instance.
    instances.assign(1, {.rows = ToRows(Mat4(1))});
    figures.clear();
    Cull(entries);
    SubmitFigures();
}

void DrawList::Cull(std::span<const RenderScene::Entry> entries) {
    const Frustum eye(view.ViewProjection());
    const Frustum sun(shadowProjection);
    const float baseHeight = view.fullDetail ? 0 : view.HalfHeightAt(0);
    const float heightPerMetre = view.fullDetail ? 0 : view.HalfHeightAt(1) - baseHeight;
    // A shadow matters only if it can fall into the view: the box is swept away from the sun.
    const Vec3 toSun = atmosphere.ToSun();
    const Vec3 sweep = -toSun / std::max(toSun.y, 0.2f);

    for (const RenderScene::Entry& entry : entries) {
        if (!view.cullingMask.Has(entry.layer)) continue;
        Sighting sighting{.distance = Distance(entry.center, view.position), .radius = entry.radius};
        const float halfHeight = baseHeight + heightPerMetre * sighting.distance;
        // What is too far or too small to show is not worth the frustums' tests.
        const float limit = view.fullDetail ? 0 : entry.DrawDistance();
        const bool shown =
            limit > 0 ? sighting.distance < limit : entry.leastRadius >= halfHeight * kSmallestShown;
        if (!shown) continue;
        sighting.inView = eye.Touches(entry.center, entry.extents);
        if (hasShadows && entry.leastRadius > halfHeight * kSmallestCaster &&
            sun.Touches(entry.center, entry.extents)) {
            const float drop = std::max(entry.center.y, 0.0f) + entry.extents.y + 1;
            const Vec3 half = sweep * (drop / 2);
            sighting.inShadowMap =
                (sighting.inView || eye.Touches(entry.center + half, entry.extents + glm::abs(half))) &&
                entry.CastsShadows();
        }
        if (!sighting.inView && !sighting.inShadowMap) continue;
        if (entry.merged) {
            entry.merged->Submit(*this, sighting);
        } else if (entry.renderer->IsFigure()) {
            figures.push_back({entry.renderer, sighting});
        } else {
            entry.renderer->Submit(*this, sighting);
        }
    }
}

void DrawList::SubmitFigures() {
    int others = static_cast<int>(sprites.vertices.size() / 2);
    for (const auto* items : {&shadowItems, &opaqueItems, &blendedItems}) {
        for (const Item& item : *items) others += item.owner ? static_cast<int>(item.indexCount / 3) : 0;
    }
    if (!view.fullDetail) others -= DropTrifles(others + kLeastForFigures - kTrianglesAView);
    int wanted = 0;
    for (const auto& [renderer, sighting] : figures) wanted += renderer->Triangles(view, sighting);
    const int allowance = std::max(kTrianglesAView - others, kLeastForFigures);
    if (wanted > allowance && !view.fullDetail) {
        ShareOutDetail(allowance);
        // The foremost figures stay whole whatever that costs: small things make room for them, and then the
        // shadows of the farthest things.
        int given = 0;
        for (const auto& [renderer, sighting] : figures) given += renderer->Triangles(view, sighting);
        const int over = others + given - kTrianglesAView;
        const int left = over - DropTrifles(over);
        Drop(left, {&shadowItems}, INFINITY);
    }
    for (const auto& [renderer, sighting] : figures) renderer->Submit(*this, sighting);
}

// Puffs, chips and small props go first, from the farthest in, and their shadows with them.
int DrawList::DropTrifles(int triangles) {
    constexpr float kLargestTrifle = 2;  // metres from its middle, before any scale
    return Drop(triangles, {&opaqueItems, &shadowItems}, kLargestTrifle);
}

int DrawList::Drop(int triangles, std::initializer_list<std::vector<Item>*> from, float largest) {
    if (triangles <= 0) return 0;
    std::vector<Item*> droppable;
    for (std::vector<Item>* items : from) {
        for (Item& item : *items) {
            if (item.size <= largest) droppable.push_back(&item);
        }
    }
    std::ranges::stable_sort(droppable, std::greater(), [](const Item* item) { return item->depth; });
    int dropped = 0;
    for (Item* item : droppable) {
        if (dropped >= triangles) break;
        dropped += static_cast<int>(std::exchange(item->indexCount, 0) / 3);
    }
    for (std::vector<Item>* items : from)
        std::erase_if(*items, [](const Item& item) { return item.indexCount == 0; });
    return dropped;
}

// All start with the least. Those that stand nearest the eye get everything, out of a part of what is then to
// spare, and the next get plain looks for as long as it lasts.
void DrawList::ShareOutDetail(int allowance) {
    const auto cost = [this](Figure& figure, Detail detail) {
        figure.sighting.detail = detail;
        return figure.renderer->Triangles(view, figure.sighting);
    };
    std::ranges::sort(figures, {}, [](const Figure& figure) {
        return std::pair(!figure.sighting.inView, figure.sighting.distance);
    });
    int spare = allowance;
    for (Figure& figure : figures) spare -= cost(figure, Detail::Least);

    const int keptForPlain = spare / 3;
    for (Figure& figure : figures) {
        const bool isForemost = &figure - figures.data() < kAlwaysInFull;
        if (spare <= 0 && !isForemost) break;
        spare += cost(figure, Detail::Least);
        spare -= cost(figure, isForemost || spare > keptForPlain ? Detail::Full : Detail::Plain);
    }
}

uint32_t DrawList::Keep(const Instance& instance) {
    submitted.push_back(instance);
    return static_cast<uint32_t>(submitted.size() - 1);
}

void DrawList::AddMesh(const std::shared_ptr<const Mesh>& mesh, size_t slot, const Material& material,
                       const Instance& instance, bool mirrored, const Sighting& sighting) {
    const Mesh::Slot& run = mesh->slots[slot];
    const float alpha = material.color.a * instance.tint.a;
    if (run.indexCount == 0 || alpha <= 0) return;
    const bool opaque = material.blend == BlendMode::Opaque && alpha >= 1;
    // Going by the far side puts the ground and the sea behind what stands on them.
    (opaque ? opaqueItems : blendedItems)
        .push_back({{mesh.get(), &material, run.firstIndex, run.indexCount, mirrored},
                    &mesh,
                    Keep(instance),
                    sighting.distance + sighting.radius,
                    Length(mesh->bounds.Extents())});
}

void DrawList::AddShadow(const std::shared_ptr<const Mesh>& mesh, const Instance& instance, bool mirrored,
                         const Sighting& sighting) {
    const auto count = static_cast<uint32_t>(mesh->indices.size());
    if (count == 0) return;
    shadowItems.push_back({{mesh.get(), nullptr, 0, count, mirrored},
                           &mesh,
                           Keep(instance),
                           sighting.distance + sighting.radius,
                           Length(mesh->bounds.Extents())});
}

void DrawList::AddPart(const std::shared_ptr<const Mesh>& mesh, Mesh::Slot run, const Material* material,
                       const Sighting& sighting, float size) {
    if (run.indexCount == 0) return;
    const Kind kind{mesh.get(), material, run.firstIndex, run.indexCount, false, true};
    (material ? opaqueItems : shadowItems)
        .push_back({kind, &mesh, 0, sighting.distance + sighting.radius, size});
}

void DrawList::AddSprite(const std::array<SpriteCorner, 4>& corners, const SpriteStyle& style,
                         const Material& material, const Sighting& sighting) {
    const auto quad = static_cast<uint32_t>(sprites.vertices.size() / corners.size());
    const Pixel amounts = ToPixel({style.glow, style.additive});
    // The corners mostly share a colour.
    Color colorOf = corners[0].color;
    Pixel color = ToPixel(colorOf);
    for (const SpriteCorner& corner : corners) {
        if (corner.color != colorOf) color = ToPixel(colorOf = corner.color);
        sprites.vertices.push_back({.position = corner.position,
                                    .normal = Outline(style.shape),
                                    .uv = corner.uv,
                                    .color = color,
                                    .glow = amounts[0],
                                    .gloss = amounts[1]});
    }
    Item* last = blendedItems.empty() ? nullptr : &blendedItems.back();
    if (last && !last->owner && last->material == &material && last->depth == sighting.distance) {
        ++last->indexCount;
    } else {
        blendedItems.push_back({{&sprites, &material, quad, 1}, nullptr, 0, sighting.distance});
    }
}

void DrawList::End() {
    GatherLoose(shadowItems);
    Gather(shadowItems, shadowBatches);
    std::ranges::sort(opaqueItems, {}, &Item::depth);
    GatherLoose(opaqueItems);
    Gather(opaqueItems, opaqueBatches);
    std::ranges::stable_sort(blendedItems, std::greater(), &Item::depth);
    GatherBlended();
}

size_t DrawList::BatchOf(const Item& item, std::vector<Batch>& batches) {
    // The parts of a merged mesh share one copy, and add up their indices.
    Kind kind = item;
    if (item.pieced) kind.firstIndex = kind.indexCount = 0;
    // The hash's top bits, well mixed: those of pointers at the bottom are all alike.
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15;
    const size_t mask = batchOfKind.size() - 1;
    const int shift = 64 - std::countr_zero(batchOfKind.size());
    for (size_t slot = (KindHash()(kind) * kMix) >> shift;; slot = (slot + 1) & mask) {
        KindSlot& known = batchOfKind[slot];
        if (known.gathering != gathering) {
            known = {kind, static_cast<uint32_t>(batches.size()), gathering};
            batches.push_back({kind, item.owner});
        }
        if (known.kind == kind) return known.batch;
    }
}

void DrawList::Gather(const std::vector<Item>& items, std::vector<Batch>& batches) {
    // At most half full, so that a search ends soon.
    const size_t slots = std::bit_ceil(items.size() * 2 + 1);
    if (slots > batchOfKind.size() || ++gathering == 0) {
        // Each slot then bears a number that no gathering has.
        batchOfKind.assign(std::max(slots, batchOfKind.size()), {});
        gathering = 1;
    }
    std::vector<size_t> batchOfItem;
    batchOfItem.reserve(items.size());
    for (const Item& item : items) {
        batchOfItem.push_back(BatchOf(item, batches));
        Batch& batch = batches[batchOfItem.back()];
        item.pieced ? void(batch.indexCount += item.indexCount) : void(++batch.instanceCount);
    }
    auto next = static_cast<uint32_t>(instances.size());
    std::vector<uint32_t> pieced;
    for (Batch& batch : batches) {
        if (batch.pieced) {
            // The first copy is where the world is.
            batch.indexCount = 0;
            batch.instanceCount = 1;
            continue;
        }
        batch.firstInstance = next;
        next += std::exchange(batch.instanceCount, 0);
    }
    instances.resize(next);
    for (uint32_t i = 0; i < items.size(); ++i) {
        if (items[i].pieced) {
            pieced.push_back(i);
        } else {
            Batch& batch = batches[batchOfItem[i]];
            instances[batch.firstInstance + batch.instanceCount++] = submitted[items[i].instance];
        }
    }
    // The parts of each batch follow each other in `pieces`, the batches in their order.
    std::ranges::stable_sort(pieced, {}, [&](uint32_t i) { return batchOfItem[i]; });
    for (const uint32_t i : pieced) {
        const Item& item = items[i];
        Batch& batch = batches[batchOfItem[i]];
        if (batch.indexCount == 0) batch.firstIndex = static_cast<uint32_t>(pieces.size());
        const auto from = item.mesh->indices.begin() + item.firstIndex;
        pieces.insert(pieces.end(), from, from + item.indexCount);
        batch.indexCount += item.indexCount;
    }
}

// They go into the sprites' mesh, which is made afresh for each view, and take the place of the nearest of
// them.
void DrawList::GatherLoose(std::vector<Item>& items) {
    const auto isLoose = [](const Item& item) {
        return item.owner && !item.pieced && item.mesh->skin.empty() &&
               item.mesh->vertices.size() <= kLooseVertices;
    };
    // Those alone in their kind, found by sorting the kinds, and then by material in the order of the list.
    std::vector<Item*> candidates;
    for (Item& item : items) {
        if (isLoose(item)) candidates.push_back(&item);
    }
    const auto kindOf = [](const Item* item) {
        return std::tuple(item->mesh, item->material, item->firstIndex, item->indexCount, item->mirrored);
    };
    std::ranges::sort(candidates, {}, kindOf);
    std::vector<Item*> alone;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const bool shared = (i > 0 && kindOf(candidates[i - 1]) == kindOf(candidates[i])) ||
                            (i + 1 < candidates.size() && kindOf(candidates[i + 1]) == kindOf(candidates[i]));
        if (!shared && CanBakeTint(submitted[candidates[i]->instance].tint)) alone.push_back(candidates[i]);
    }
    std::ranges::sort(alone);
    std::ranges::stable_sort(alone, {}, &Item::material);
    for (auto run = alone.begin(); run != alone.end();) {
        const Material* material = (*run)->material;
        const auto end =
            std::find_if(run, alone.end(), [&](const Item* item) { return item->material != material; });
        const std::span loose(run, end);
        run = end;
        if (loose.size() < 2) continue;
        const auto start = static_cast<uint32_t>(sprites.indices.size());
        for (Item* item : loose) {
            const Instance& copy = submitted[item->instance];
            AppendPlaced(sprites, *item->mesh, {item->firstIndex, item->indexCount}, FromRows(copy.rows),
                         copy.tint);
            item->indexCount = 0;
        }
        const auto count = static_cast<uint32_t>(sprites.indices.size()) - start;
        const uint32_t world = Keep({.rows = ToRows(Mat4(1))});
        *loose.front() = {
            {&sprites, material, start, count}, nullptr, world, loose.front()->depth, loose.front()->size};
    }
    std::erase_if(items, [](const Item& item) { return item.indexCount == 0; });
}

// Their order must be kept, so only neighbours can share a call.
void DrawList::GatherBlended() {
    for (const Item& item : blendedItems) {
        if (!item.owner) {
            AppendSprites(item);
            continue;
        }
        if (blendedBatches.empty() || static_cast<const Kind&>(blendedBatches.back()) != item) {
            blendedBatches.push_back({item, item.owner, static_cast<uint32_t>(instances.size())});
        }
        ++blendedBatches.back().instanceCount;
        instances.push_back(submitted[item.instance]);
    }
}

void DrawList::AppendSprites(const Item& item) {
    const auto end = [this] { return static_cast<uint32_t>(sprites.indices.size()); };
    if (blendedBatches.empty() || blendedBatches.back().owner ||
        blendedBatches.back().material != item.material) {
        blendedBatches.push_back({{&sprites, item.material, end()}, nullptr, 0, 1});
    }
    for (uint32_t quad = item.firstIndex; quad < item.firstIndex + item.indexCount; ++quad) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) sprites.indices.push_back(quad * 4 + corner);
    }
    blendedBatches.back().indexCount = end() - blendedBatches.back().firstIndex;
}

DrawStats DrawList::Stats() const {
    const int sky = view.background == Background::Sky ? 1 : 0;
    DrawStats stats{sky, sky};
    for (const auto* batches : {&shadowBatches, &opaqueBatches, &blendedBatches}) {
        for (const Batch& batch : *batches) {
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(batch.indexCount / 3 * batch.instanceCount);
        }
    }
    return stats;
}

}  // namespace engine

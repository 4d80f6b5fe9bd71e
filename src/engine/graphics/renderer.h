#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/graphics/material.h"

namespace engine {

class DrawList;

struct View;

/// How much of its looks a figure gives up in a crowd. The least has no shadow.
enum class Detail { Full, Plain, Least };

/// How one view sees a renderer.
struct Sighting {
    bool inView = false;
    bool inShadowMap = false;
    float distance = 0;  // from the eye to the middle of its bounds
    float radius = 0;    // of its bounds
    Detail detail = Detail::Full;
};

/// Anything that is drawn. Disable it to hide it.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& f);

    /// In the world.
    virtual Bounds GetBounds() const = 0;
    /// Whether any camera faces it now. It makes no difference whether frames are being drawn.
    bool IsVisible() const;
    /// Leaves it out of every picture while a camera looks through it. It stays enabled, and is still what
    /// its object looks like to anything that asks, such as a break.
    void SetLookedThrough(bool value);
    bool IsLookedThrough() const { return lookedThrough; }
    /// Drawn as part of a batch of what stands still.
    bool IsMerged() const;

    /// The material of a slot, which others may wear too. A slot without one wears the default.
    const SharedMaterial& GetSharedMaterial(size_t slot = 0) const;
    void SetMaterial(SharedMaterial material, size_t slot = 0);
    /// The slot's material for this renderer alone, copied at the first call. It costs a draw call.
    Material& OwnMaterial(size_t slot = 0);
    const std::vector<SharedMaterial>& Materials() const { return materials; }
    void SetMaterials(std::vector<SharedMaterial> value);

    /// Adds what it looks like to a frame. It need not have woken.
    virtual void Submit(DrawList& list, const Sighting& sighting) const = 0;

    /// A figure heeds `Sighting::detail`, and can tell how many triangles it would submit.
    virtual bool IsFigure() const { return false; }
    virtual int Triangles(const View&, const Sighting&) const { return 0; }
    /// Whether it may be merged with others into a batch while it stands still.
    virtual bool CanMerge() const { return false; }

    /// Multiplies its colours, and fades it by its alpha, at no cost in draw calls.
    Color tint;
    bool castShadows = true;
    /// Metres beyond which it is left out. At 0 that happens once it looks tiny.
    float drawDistance = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { BoundsChanged(); }
    void OnLayerChanged() override { BoundsChanged(); }

    void BoundsChanged();
    /// Takes it out of its batch, to be drawn by itself from then on.
    void Unmerge();
    /// Whether its bounds may change without notice, and must be asked for in every frame.
    virtual bool IsRestless() const { return false; }
    virtual const SharedMaterial& DefaultMaterial() const;

private:
    friend class RenderScene;
    friend class StaticBatches;

    std::vector<SharedMaterial> materials;
    uint32_t ownedSlots = 0;  // a bit each
    bool lookedThrough = false;
    bool batched = false;  // merged, or about to be if it came with a scene
    mutable int sceneSlot = -1;
};

}  // namespace engine

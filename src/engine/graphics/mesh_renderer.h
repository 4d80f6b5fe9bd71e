#pragma once

#include <array>

#include "engine/graphics/renderer.h"

namespace engine {

struct Mesh;
struct View;

/// Draws a mesh. A skinned one follows the objects that bear its bones' names, wherever they go.
/// All that share a mesh and a material are drawn in one call, unless their blend shapes are in use.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& f);

    const Asset<Mesh>& GetMesh() const { return mesh; }
    /// A mesh never changes once it is shown: to change a shape, set a new one.
    void SetMesh(Asset<Mesh> value);
    /// Bones are looked for at and below this, and by default below the renderer's own object.
    Ref<Object> Skeleton() const { return skeleton; }
    void SetSkeleton(Ref<Object> value);

    bool HasBlendShape(const std::string& name) const;
    /// Weights run from 0 to 100. A name that the mesh lacks changes nothing.
    void SetBlendShapeWeight(const std::string& name, float weight);
    float GetBlendShapeWeight(const std::string& name) const;

    bool IsBone(const Object& object) const;
    /// Leaves the part that a bone moves out of every picture while a camera looks through it, as
    /// `SetLookedThrough` does for the whole.
    void SetLookedThroughBone(const Object& bone, bool value);
    const std::vector<Ref<Object>>& LookedThroughBones() const { return lookedThroughBones; }

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Sighting& sighting) const override;
    bool IsFigure() const override { return IsRestless(); }
    int Triangles(const View& view, const Sighting& sighting) const override;
    /// What stands still, looks as its mesh and opaque materials make it, and does not lean away from
    /// anything.
    bool CanMerge() const override;

    /// A plainer mesh with the same bones, which casts the shadow and stands in beyond `farDistance`.
    /// A skinned mesh without one is coarsened automatically.
    Asset<Mesh> farMesh;
    float farDistance = 60;
    /// Its bones keep together, so the first of them tells where it is and the rest are left unread while it
    /// is out of sight.
    bool compact = false;

private:
    struct BoundBone {
        Ref<Object> object;
        float reach = 0;  // how far from it the vertices that it moves lie
        bool moves = true;
        std::array<Vec4, 3> unbind;  // the top rows of its inverse bind matrix in the mesh
    };

    void OnEnable() override;
    bool IsRestless() const override;
    void SetBlendShapes(std::map<std::string, float> weights);
    void CheckNames(Reader& reader);

    Ref<Object> FindBone(const std::string& name) const;
    const std::vector<BoundBone>& Bones() const;
    /// The bones, each marked with whether any vertex of the mesh or of the far mesh hangs on it.
    const std::vector<BoundBone>& MovingBones() const;
    /// Gives the number of the first.
    size_t SubmitBones(DrawList& list) const;
    const std::shared_ptr<const Mesh>& Shaped() const;
    const std::shared_ptr<const Mesh>& MeshFor(const View& view, const Sighting& sighting, bool shadow) const;
    const std::shared_ptr<const Mesh>& LeastMesh() const;
    bool CastsShadow(const Sighting& sighting) const;

    Asset<Mesh> mesh;
    Ref<Object> skeleton;
    std::map<std::string, float> blendShapes;
    std::vector<Ref<Object>> lookedThroughBones;
    // Both are made when they are first needed.
    mutable std::vector<BoundBone> bones;
    mutable float wholeReach = 0;  // from the first bone
    mutable std::shared_ptr<const Mesh> shaped;
    mutable std::pair<const Mesh*, const Mesh*> movesOf;  // the meshes that the bones' marks are of
};

}  // namespace engine

#include <algorithm>
#include <optional>

#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/queries.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// On a camera: hides whatever stands between it and its subject, and whatever its lens is in. It looks once
/// the camera has been placed for the frame, so that it hides what this frame's picture would show.
class SCCameraCoverTransparent : public UpdateFromEx {
public:
    static void Describe(Fields<SCCameraCoverTransparent>& f) {
        f.Required("subject_", &SCCameraCoverTransparent::subject_);
        f.Field("coverLayerNameList_", &SCCameraCoverTransparent::coverLayerNameList_);
        f.Field("lensRoom_", &SCCameraCoverTransparent::lensRoom_);
    }

    static void rendererAlphaChange(Renderer& renderer, float a) { renderer.OwnMaterial().color.a = a; }

private:
    friend class CoverRunner;

    void Start() override;

    /// A renderer, or the part of a skinned one that a bone moves, such as a piece of a wreck.
    struct Cover {
        Ref<Renderer> renderer;
        Ref<Object> bone;

        bool operator==(const Cover&) const = default;

        void Show(bool shown) const {
            if (!bone) return renderer->SetLookedThrough(!shown);
            if (const auto skinned = renderer.As<MeshRenderer>())
                skinned->SetLookedThroughBone(*bone, !shown);
        }
    };

    void Hide() {
        rendererHitsPrevs_ = std::exchange(rendererHitsList_, FindCovers());
        // Hidden from the picture alone: a post broken while the camera looks through it still breaks as
        // seen.
        for (const Cover& cover : rendererHitsList_) cover.Show(false);
        for (const Cover& cover : rendererHitsPrevs_) {
            if (cover.renderer && std::ranges::count(rendererHitsList_, cover) == 0) cover.Show(true);
        }
    }

    static std::optional<Cover> CoverOf(const Object& object) {
        if (const Ref<Renderer> renderer = object.GetComponent<Renderer>()) return Cover{renderer, {}};
        const Ref<MeshRenderer> skinned =
            object.Parent() ? object.Parent()->GetComponent<MeshRenderer>() : nullptr;
        if (skinned && skinned->IsBone(object)) return Cover{skinned, object};
        return std::nullopt;
    }

    std::vector<Cover> FindCovers() const {
        std::vector<Cover> covers;
        if (!subject_) return covers;
        const auto add = [&](const Object& object) {
            const auto cover = CoverOf(object);
            if (cover && &object != subject_.Get() && std::ranges::count(covers, *cover) == 0)
                covers.push_back(*cover);
        };
        const Vec3 eye = Owner().Position();
        const Vec3 way = subject_->Position() - eye;
        for (const RaycastHit& hit : Physics::RaycastAll(eye, way, Length(way), layerMask_)) add(*hit.object);
        // A ray does not see what it starts in, such as a post that the lens has come into.
        for (const Ref<Collider>& collider : Physics::OverlapSphere(eye, lensRoom_, layerMask_))
            add(collider->Owner());
        return covers;
    }

    Ref<Object> subject_;
    std::vector<std::string> coverLayerNameList_;
    float lensRoom_ = 0.25f;  // takes in the corners of the near plane
    LayerMask layerMask_;
    std::vector<Cover> rendererHitsList_;
    std::vector<Cover> rendererHitsPrevs_;
};

/// Runs the hiders after the cameras have moved.
class CoverRunner {
public:
    CoverRunner() {
        AddFrameHook(Phase::Effects, [this] { Update(); });
    }

    std::vector<Ref<SCCameraCoverTransparent>> hiders;

private:
    void Update() {
        std::erase_if(hiders, [](const Ref<SCCameraCoverTransparent>& hider) { return !hider; });
        for (const Ref<SCCameraCoverTransparent>& hider : std::vector(hiders)) {
            if (hider->IsLive()) hider->Guard([&] { hider->Hide(); });
        }
    }
};

void SCCameraCoverTransparent::Start() {
    for (const std::string& name : coverLayerNameList_)
        layerMask_ = layerMask_ | LayerMask::Of({LayerNamed(name)});
    Service<CoverRunner>().hiders.emplace_back(*this);
}

REGISTER_TYPE(SCCameraCoverTransparent);

}  // namespace game

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/queries.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// On a camera: hides whatever stands between it and its subject.
class SCCameraCoverTransparent : public UpdateFromEx {
public:
    static void Describe(Fields<SCCameraCoverTransparent>& f) {
        f.Required("subject_", &SCCameraCoverTransparent::subject_);
        f.Field("coverLayerNameList_", &SCCameraCoverTransparent::coverLayerNameList_);
    }

    static void rendererAlphaChange(Renderer& renderer, float a) { renderer.OwnMaterial().color.a = a; }

private:
    void Start() override {
        for (const std::string& name : coverLayerNameList_)
            layerMask_ = layerMask_ | LayerMask::Of({LayerNamed(name)});
    }

    void UpdateMe() override {
        rendererHitsPrevs_ = std::exchange(rendererHitsList_, FindCovers());
        // Hidden from the picture alone: a post broken while the camera looks through it still breaks as
        // seen.
        for (const Ref<Renderer>& renderer : rendererHitsList_) renderer->SetLookedThrough(true);
        for (const Ref<Renderer>& renderer : rendererHitsPrevs_) {
            if (renderer && std::ranges::count(rendererHitsList_, renderer) == 0)
                renderer->SetLookedThrough(false);
        }
    }

    std::vector<Ref<Renderer>> FindCovers() const {
        std::vector<Ref<Renderer>> covers;
        if (!subject_) return covers;
        const Vec3 way = subject_->Position() - Owner().Position();
        for (const RaycastHit& hit : Physics::RaycastAll(Owner().Position(), way, Length(way), layerMask_)) {
            const Ref<Renderer> renderer = hit.object->GetComponent<Renderer>();
            if (renderer && hit.object != subject_) covers.push_back(renderer);
        }
        return covers;
    }

    Ref<Object> subject_;
    std::vector<std::string> coverLayerNameList_;
    LayerMask layerMask_;
    std::vector<Ref<Renderer>> rendererHitsList_;
    std::vector<Ref<Renderer>> rendererHitsPrevs_;
};

REGISTER_TYPE(SCCameraCoverTransparent);

}  // namespace game

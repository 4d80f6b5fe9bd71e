#include <vector>

#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"

namespace engine {
namespace {

/// Points its own bone at `target` and puts the child bone `tip` on it. Skin that hangs between the two stays
/// a round, untwisted tube however far away the target goes, and however it turns.
class StretchBone final : public Component {
public:
    static void Describe(Fields<StretchBone>& f) {
        f.Required("tip", &StretchBone::tip);
        f.Required("target", &StretchBone::target);
    }

    void Stretch() {
        if (!IsLive() || !tip || !target) return;
        const Vec3 way =
            Owner().Parent()->InverseTransformPoint(target->Position()) - Owner().LocalPosition();
        Owner().SetLocalRotation(FromToRotation(restWay, way));
        tip->SetLocalPosition(restWay * Length(way));
    }

private:
    void Awake() override;

    Ref<Object> tip;
    Ref<Object> target;
    Vec3 restWay{0};
};

/// Runs after the late calls, which may still move a target.
struct Stretcher {
    Stretcher() {
        AddFrameHook(Phase::Effects, [this] {
            std::erase_if(bones, [](const Ref<StretchBone>& bone) { return !bone; });
            for (const Ref<StretchBone>& bone : bones) bone->Guard([&] { bone->Stretch(); });
        });
    }

    std::vector<Ref<StretchBone>> bones;
};

void StretchBone::Awake() {
    restWay = Normalized(tip->LocalPosition());
    Service<Stretcher>().bones.emplace_back(*this);
}

REGISTER_TYPE(StretchBone);

}  // namespace
}  // namespace engine

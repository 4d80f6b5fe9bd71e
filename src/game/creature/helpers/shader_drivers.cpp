// Behaviours that feed materials.

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_hitbox.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Tells materials where a point of the creature is.
class PosToShader : public UpdateFromEx {
public:
    static void Describe(Fields<PosToShader>& f) {
        f.Required("positionTargetTransform", &PosToShader::positionTargetTransform);
        f.Required("positionTargetTransform_Damaged", &PosToShader::positionTargetTransform_Damaged);
        f.Required("RendererList", &PosToShader::RendererList);
    }

private:
    void UpdateMe() override {
        const auto creature = BrambokManager::Instance();
        // A scene without the creature counts as unhurt. A roll also sets this flag, so it
        // switches the point just as a blow does.
        const bool isHurt = creature && creature->DHitboxScript->IsInvincible;
        const Vec4 position((isHurt ? positionTargetTransform_Damaged : positionTargetTransform)->Position(),
                            0);
        for (const Ref<Renderer>& renderer : RendererList) {
            // This writes to the shared material, so anything else drawn with it sees the same
            // position.
            renderer->GetSharedMaterial()->SetVector("_ObjectPosition", position);
        }
    }

    Ref<Object> positionTargetTransform, positionTargetTransform_Damaged;
    std::vector<Ref<Renderer>> RendererList;
};

/// Fades a body out as the camera is pushed into it.
class TransparentShaderController : public UpdateFromEx {
public:
    static void Describe(Fields<TransparentShaderController>& f) {
        f.Required("smeshRenderer", &TransparentShaderController::smeshRenderer);
        f.Field("tStartDistance", &TransparentShaderController::tStartDistance);
    }

private:
    // Looked up once, so a main camera must exist by now, and a later change of camera is not
    // followed.
    void Start() override { camTransform = Camera::Main()->Owner(); }
    void UpdateMe() override {
        const float distance = Distance(Owner().Position(), camTransform->Position());
        // With tStartDistance 1, a camera 0.25 away gives alpha 0.25, and from 1 outward the body
        // is opaque. The distance must be above 0. The other channels come from a default Color,
        // replacing whatever tint the material had.
        smeshRenderer->OwnMaterial().SetColor("_Color",
                                              Color{}.WithAlpha(Clamp01(distance / tStartDistance)));
    }

    Ref<MeshRenderer> smeshRenderer;
    float tStartDistance = 1;
    Ref<Object> camTransform;
};

/// From the first click on, cycles its mesh through loud colours.
class GamingFlash : public Behaviour {
public:
    static void Describe(Fields<GamingFlash>& f) {
        f.Required("material", &GamingFlash::material);
        f.Field("interval", &GamingFlash::interval);
    }

private:
    void Update() override {
        if (!started && Input::Mouse(0).pressed) {
            started = true;
            // Swapped only once, at the first click, and it needs a MeshRenderer on this same
            // object.
            GetComponent<MeshRenderer>()->SetMaterial(material);
        }
        // The click's own frame gets this far too. As lastFlash starts at 0, the first colour
        // comes at once if the clock is already past the interval.
        if (!started || Time::Now() - lastFlash <= interval) return;
        lastFlash = Time::Now();
        // Only the hue is random; full saturation and value keep out greys and dark shades. The
        // colour goes into the material itself, not into the renderer.
        material->color = Color::FromHsv(Random().Value(), 1, 1);
    }

    SharedMaterial material;
    float interval = 0.4f;
    float lastFlash = 0;
    bool started = false;
};

REGISTER_TYPE(PosToShader);
REGISTER_TYPE(TransparentShaderController);
REGISTER_TYPE(GamingFlash);

}  // namespace game

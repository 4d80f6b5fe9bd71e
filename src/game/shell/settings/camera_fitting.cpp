// Small components that fit a camera to the display and to the device's power.

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {
namespace {

// A screen of 1080 by 2400 gives about 2.22, and one of 1920 by 1080 gives 0.5625.
float HeightOverWidth() {
    const Vec2 size = Service<Screen>().size;
    return size.y / size.x;
}

// Rounds to two decimals, so 0.799 becomes 0.8.
float ToHundredths(float value) {
    return static_cast<float>(RoundToInt(value * 100)) / 100;
}

}  // namespace

/// Gives the camera the design's shape, between bars that the renderer leaves black, and removes itself.
class CameraAspectComponents : public Behaviour {
public:
    static void Describe(Fields<CameraAspectComponents>& f) {
        f.Field("_sizeH", &CameraAspectComponents::_sizeH);
        f.Field("_sizeW", &CameraAspectComponents::_sizeW);
    }

private:
    // Measured once on waking; as the component then destroys itself, a later change of the
    // screen's size does not move the bars.
    void Awake() override {
        const float design = _sizeH / _sizeW;
        const float actual = HeightOverWidth();
        // One ratio is the inverse of the other, so the smaller is at most 1 whichever shape is
        // taller. With the default 1136 by 640 the design is 1.775; on a 1080 by 2400 screen the
        // share is about 0.799, which leaves a bar of 0.1 at each end and a view of 0.8.
        const float share = std::min(actual / design, design / actual);
        const float bar = ToHundredths((1 - share) / 2);
        Vec4& viewport = GetComponent<Camera>()->viewport;
        // A screen wider than the design gets its bars left and right, a taller one above and
        // below. Equal shapes match neither test and leave the viewport alone.
        if (design > actual) viewport = {bar, 0, ToHundredths(share), 1};
        if (design < actual) viewport = {0, bar, 1, ToHundredths(share)};
        Destroy(*this);
    }

    float _sizeH = 1136;
    float _sizeW = 640;
};

/// Keeps the design's width in view of an orthographic camera on a narrower screen.
class CameraAspectComponents2 : public Behaviour {
public:
    static void Describe(Fields<CameraAspectComponents2>& f) {
        f.Field("MaxDesignHeight", &CameraAspectComponents2::MaxDesignHeight);
        f.Field("MaxDesignWidth", &CameraAspectComponents2::MaxDesignWidth);
        f.Field("DesignRatioW", &CameraAspectComponents2::DesignRatioW);
        f.Field("DesignRatioH", &CameraAspectComponents2::DesignRatioH);
        f.Field("DefaultOrthographicSize", &CameraAspectComponents2::DefaultOrthographicSize);
    }

private:
    void Awake() override {
        Camera& camera = *GetComponent<Camera>();
        camera.orthographicSize = DefaultOrthographicSize;
        // The inverse is width over height, compared with 9 / 16 = 0.5625 by default. A screen at
        // least that wide keeps the default size.
        if (1 / HeightOverWidth() >= DesignRatioW / DesignRatioH) return;
        camera.backgroundColor = {0, 0, 0, 0.1f};
        // An orthographic size is half the height in view. At 1080 by 2400 this gives 2.22 * 640 *
        // 0.5, about 711, so half the width in view is 320 and the whole is the design's 640.
        camera.orthographicSize = HeightOverWidth() * MaxDesignWidth * 0.5f;
    }

    int MaxDesignHeight = 1136;
    int MaxDesignWidth = 640;
    // Floats, because 9 / 16 in whole numbers would be 0 and each screen would pass as wide
    // enough.
    float DesignRatioW = 9;
    float DesignRatioH = 16;
    float DefaultOrthographicSize = 5;
};

/// Switches the camera's effects on and off together.
class CamQ : public Behaviour {
public:
    static void Describe(Fields<CamQ>& f) {
        f.Field("CamEffectList", &CamQ::CamEffectList);
        f.Action("OnClick_HighQ", &CamQ::OnClick_HighQ);
        f.Action("OnClick_Low", &CamQ::OnClick_Low);
    }

    void OnClick_HighQ() { Enable(true); }
    void OnClick_Low() { Enable(false); }

private:
    void Enable(bool enabled) {
        // The effects are scheduled behaviours, so switching one off also ends its calls from the
        // update manager.
        for (const auto& effect : CamEffectList) effect->SetEnabled(enabled);
    }

    std::vector<Ref<UpdateFromEx>> CamEffectList;
};

REGISTER_TYPE(CameraAspectComponents);
REGISTER_TYPE(CameraAspectComponents2);
REGISTER_TYPE(CamQ);

}  // namespace game

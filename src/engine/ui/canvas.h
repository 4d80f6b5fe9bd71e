#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace engine {

/// Covers the screen and shows the UI objects below it, later ones in front. Disabling it hides them
/// without stopping them. A canvas below another stands for itself.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& f);

    /// Pixels to a canvas unit.
    float Scale() const;
    UIFrame Frame() const;

    int order = 0;  // a higher one is in front
    Vec2 referenceSize{1280, 720};
    /// Scales with the screen's width (0), its height (1) or a blend. Without it the reference size always
    /// fits.
    std::optional<float> match;

private:
    void OnEnable() override;
};

/// Fades, and switches the pointer off for, its object and everything below.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& f);

    /// Opaque and answering the pointer, or neither.
    void SetShown(bool shown);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts off whatever its children show outside its rectangle.
class UIMask : public Component {};

}  // namespace engine

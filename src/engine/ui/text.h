#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// A label in UTF-8. It wraps, and shrinks where it would not fit its rectangle.
class UIText : public UIGraphic {
public:
    static void Describe(Fields<UIText>& f);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    void Paint(Painter& painter, const UIFrame& frame) override;

private:
    const TextLayout& LaidOut(Vec2 room);

    std::string text;
    float size = 24;
    Vec2 align{0.5f, 0.5f};  // 0 is left, and bottom
    bool wrap = true;
    bool shrink = true;
    bool bold = false;
    float lineSpacing = 1.25f;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;  // the offset of a second outline

    TextRequest request;  // what `layout` answers
    TextLayout layout;
};

}  // namespace engine

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/paint/atlas.h"

namespace engine {

struct Fill {
    FillKind kind = FillKind::Horizontal;
    float amount = 1;
};

struct PanelLook {
    Color top;
    Color bottom;
    float radius = 0;
    float outline = 0;
    Color outlineColor;
    float blur = 0;
};

/// The largest rectangle of that shape in the middle of `room`.
Rect FitInside(const Rect& room, Vec2 shape);

/// Batches the UI's quads onto the screen. A service, made when something is first drawn.
/// Areas and lengths are in the units of the frame that comes with them.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;

    void Begin();
    void End();
    void SetAlpha(float value) { alpha = value; }
    void SetClip(const Rect& pixels);

    void DrawPanel(const UIFrame& frame, const Rect& area, const PanelLook& look, Fill fill = {});
    void DrawSprite(const UIFrame& frame, const Rect& area, const std::shared_ptr<const Sprite>& sprite,
                    Color color, Fill fill = {});
    /// `name` is a premultiplied OpenGL texture.
    void DrawTexture(const UIFrame& frame, const Rect& area, unsigned name, const Rect& uv, Color color,
                     Fill fill = {});
    void DrawGlyph(const UIFrame& frame, Vec2 pen, char32_t code, float size, float spread, Color color);

private:
    struct Vertex {
        Vec4 place;  // on the screen, then in the texture
        Vec4 box;    // pixels from the quad's centre, then half its size
        Vec4 shape;  // corner radius (negative for a texture), outline, blur
        Vec4 color;
        Vec4 outlineColor;
        Vec4 fill;  // kind, amount
    };

    void AddQuad(const UIFrame& frame, const Rect& area, float margin, const Rect& uv, Vertex vertex,
                 Color top, Color bottom);
    Vec4 Faded(Color color) const { return Vec4(color.r, color.g, color.b, 1) * color.a * alpha; }
    void SetUpState() const;
    void Flush();

    UIAtlas atlas;
    std::vector<Vertex> vertices;
    Rect clip;
    float alpha = 1;
    unsigned texture = 0;
    unsigned program = 0;
    unsigned buffer = 0;
    unsigned layout = 0;
};

}  // namespace engine

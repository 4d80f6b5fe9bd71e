#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"

namespace engine {

/// Draws every camera in each frame that is drawn. Needs the window. It leaves the screen's framebuffer
/// bound, the viewport on all of it, and tests, culling and blending off.
void StartGraphics();

/// Does all of a frame's work short of OpenGL, and counts what would be drawn. Needs no window.
DrawStats MeasureFrame();

/// What the last drawing left on the screen. On a real display, call it before the frame is presented.
Image CaptureScreen();

}  // namespace engine

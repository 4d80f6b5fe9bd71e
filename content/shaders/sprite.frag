// Particles, lines and trails. `outline` is the radius of the hole, the width of the edge, and how
// square the shape is.
#include "surface.glsl"

void main() {
  vec2 off = abs(texturePoint * 2.0 - 1.0);
  float radius = mix(length(off), max(off.x, off.y), outline.z);
  float inside = saturate(min(1.0 - radius, radius - outline.x) / outline.y);
  emit(textured(vec4(sunlit.rgb, sunlit.a * inside * inside * (3.0 - 2.0 * inside))), outline.w);
}

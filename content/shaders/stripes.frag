// Stripes that move with the texture's offset. An alpha below 0.8 is a band's place in the pattern.
#include "surface.glsl"

const float kLoop = 0.35;  // the offset after which the pattern repeats

void main() {
  float dark = sunlit.a < 0.8 ? step(0.5, fract(sunlit.a / 0.8 + 4.0 * texturePoint.x / kLoop)) : 0.0;
  emit(vec4(mix(shaded, sunlit.rgb, sunshine()) * (1.0 - 0.84 * dark), 1.0), 0.0);
}

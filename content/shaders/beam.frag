// A shaft of light, which thins out to nothing where it is seen edge on, so that it has no hard sides.
#include "surface.glsl"

void main() {
  float across = abs(dot(normalize(fromEye), normalize(outline.xyz)));
  emit(textured(sunlit) * smoothstep(0.0, 0.7, across), finish.z);
}

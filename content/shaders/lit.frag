#include "surface.glsl"

void main() {
  emit(textured(vec4(mix(shaded, sunlit.rgb, sunshine()), sunlit.a)), finish.z);
}

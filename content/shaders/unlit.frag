#include "surface.glsl"

void main() {
  emit(textured(sunlit), finish.z);
}

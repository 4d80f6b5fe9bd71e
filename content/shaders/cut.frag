// Lit, and cut away by three planes through the world's origin. Its inside shows as one flat colour.
#include "surface.glsl"

uniform vec4 _Normal1, _Normal2, _Normal3;
uniform vec4 _Plane1Reverse, _Plane2Reverse, _Plane3Reverse;

void main() {
  vec3 world = fromEye + eye.xyz;
  vec3 ahead = vec3(dot(world, _Normal1.xyz), dot(world, _Normal2.xyz), dot(world, _Normal3.xyz));
  vec3 kept = 1.0 - 2.0 * vec3(_Plane1Reverse.x, _Plane2Reverse.x, _Plane3Reverse.x);
  if (any(lessThan(ahead * kept, vec3(0.0)))) discard;
  emit(vec4(gl_FrontFacing ? sunlit.rgb : vec3(0.96, 0.66, 0.69), 1.0), 0.0);
}

// One triangle over the whole viewport, at the far plane.
out vec2 screenPoint;
out vec3 direction;

void main() {
  vec2 clip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(clip, 1.0, 1.0);
  screenPoint = clip * 0.5 + 0.5;
  direction = mat3(clipToDirection) * vec3(clip, 1.0);
}

// Copies the world's picture to the screen, blurring along edges unless it was multisampled.
uniform vec4 texel;

in vec2 screenPoint;
out vec4 pixel;

vec3 at(vec2 offset) { return textureLod(mainTexture, screenPoint + offset * texel.xy, 0.0).rgb; }
float brightness(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

void main() {
#ifdef SMOOTH_EDGES
  float rising = brightness(at(vec2(0.5, 0.5)) - at(vec2(-0.5, -0.5)));
  float falling = brightness(at(vec2(0.5, -0.5)) - at(vec2(-0.5, 0.5)));
  vec2 along = vec2(falling - rising, rising + falling);
  // The nearer an edge is to level or upright, the longer its steps, and the farther the blur reaches.
  along /= min(abs(along.x), abs(along.y)) * 1.5 + 0.05;
  along *= min(1.0, 1.3 / max(length(along), 1e-4));
  pixel = vec4((at(along * 0.6) + at(along * -0.6)) * 0.5, 1.0);
#else
  pixel = vec4(at(vec2(0.0)), 1.0);
#endif
}

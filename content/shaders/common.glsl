// Comes before every shader.
precision highp float;
precision highp int;

// Lights are in squared colours; the sky's colours are as they are shown.
layout(std140) uniform Frame {
  mat4 viewProjection;
  mat4 shadowProjection;
  mat4 clipToDirection;
  vec4 eye;          // w: game time
  vec4 toSun;        // w: metres across a texel of the shadow map
  vec4 sunLight;     // w: the strength of shadows
  vec4 skyLight;     // w: how far it is night
  vec4 groundLight;  // w: the strength of reflections
  vec4 skyTop;       // w: the brightness of stars
  vec4 horizon;
  vec4 cloudColor;   // w: the share of the sky under cloud
  vec4 haze;         // where it starts, 1 / its depth, and 1 / the size of the shadow map
};

uniform sampler2D mainTexture;
uniform sampler2D noiseTexture;  // a height in red, its slopes in green and blue, and clouds in alpha

float saturate(float value) { return clamp(value, 0.0, 1.0); }

// The clear sky, by the sine of the angle above the horizon.
vec3 skyAt(float height) {
  float low = 1.0 - saturate(height);
  return mix(skyTop.rgb, horizon.rgb, low * low * low);
}

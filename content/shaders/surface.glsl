// What every material's fragment shader starts with.
uniform vec4 finish;

in vec4 sunlit;
in vec3 shaded;
in vec3 fromEye;
in vec3 shadowPoint;
in vec2 texturePoint;
in vec4 outline;
out vec4 pixel;

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

float tap(float x, float y) { return textureLod(shadowMap, shadowPoint + vec3(vec2(x, y) * haze.z, 0.0), 0.0); }

// 0 in shadow and 1 in the sun. Shadows fade out towards the edge of their map.
float sunshine() {
  float open = (tap(0.8, 0.2) + tap(-0.57, 0.59) + tap(-0.23, -0.79)) / 3.0;
  vec3 off = abs(shadowPoint - 0.5);
  return max(open, saturate(max(max(off.x, off.y), off.z) * 14.0 - 6.0));
}
#else
float sunshine() { return 1.0; }
#endif

vec4 textured(vec4 paint) {
#ifdef TEXTURED
  paint *= texture(mainTexture, texturePoint);
#endif
  return paint;
}

// Adds the haze and writes the pixel. `additive` is 1 for light that hides nothing behind it.
void emit(vec4 paint, float additive) {
  float depth = saturate((length(fromEye) - haze.x) * haze.y);
  float hazy = depth * (2.0 - depth);
#ifdef BLENDED
  if (finish.w > 0.0) paint.a *= smoothstep(0.25 * finish.w, finish.w, length(fromEye));
  vec3 seen = mix(min(paint.rgb, 1.0), horizon.rgb * (1.0 - additive), hazy);
  pixel = vec4(seen, 1.0 - additive) * paint.a;
#else
  pixel = vec4(mix(paint.rgb, horizon.rgb, hazy), 1.0);
#endif
}

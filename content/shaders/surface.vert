// Every material's vertex shader. The light is worked out here, both in the sun and out of it, which
// leaves each pixel only to choose between the two.
#include "placement.glsl"

uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _Emissive_Color; // what windows and lamps shine with, given the keyword _OWN_LAMPLIGHT
uniform vec4 finish;          // the least glow, the least gloss, 1 when it adds to what lies behind, and the
                              // metres from the lens within which a blended surface fades out
uniform vec4 textureMapping;  // scale and offset

out vec4 sunlit;  // a: opacity
out vec3 shaded;
out vec3 fromEye;
out vec3 shadowPoint;
out vec2 texturePoint;
out vec4 outline;  // of a sprite, or a beam's normal in the world; w: how far it only adds light

#ifdef BODY_COLORS
uniform vec4 _SkinColor, _EyeColor, _HairColor, _UnderpantsColor;

// An alpha of 1 to 4, out of 255, names the body colour that dyes the vertex.
vec4 ownColor() {
  int dye = int(color.a * 255.0 + 0.5);
  vec4 ink = dye == 1 ? _SkinColor : dye == 2 ? _EyeColor : dye == 3 ? _HairColor : dye == 4 ? _UnderpantsColor : vec4(1.0);
  return vec4(color.rgb * ink.rgb, 1.0);
}
#else
vec4 ownColor() { return color; }
#endif

#ifdef _SHIES_AWAY
uniform vec4 _ObjectPosition;  // what plants lean away from

// Stems bow away from a body that wades through them, the more the higher up they are.
vec3 shiedAway(vec3 world, float height) {
  vec3 away = world - _ObjectPosition.xyz;
  float across = length(away.xz);
  float bow = (1.0 - smoothstep(0.5, 1.8, across)) * (1.0 - smoothstep(1.2, 2.5, abs(away.y))) * min(height, 0.6);
  vec2 side = away.xz / max(across, 1e-3);
  return world + vec3(side.x * bow * 0.8, -bow * 0.35, side.y * bow * 0.8);
}
#endif

vec3 worldNormal(mat3x4 rows) {
  vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
  return normalize(vec4(normal / max(squaredScale, 1e-10), 0.0) * rows);
}

void light(vec3 paint, vec3 facing) {
  vec3 albedo = paint * paint;
  float towardsSun = dot(facing, toSun.xyz);
  // The side away from the sun is a little darker, so that corners show even in the shade.
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) * (1.0 + 0.16 * towardsSun);
  vec3 inShade = albedo * ambient;
  vec3 fromSun = albedo * sunLight.rgb * saturate(towardsSun * 1.1);

  float gloss = max(vertexFinish.z, finish.y);
  vec3 mirrored = reflect(normalize(fromEye), facing);
  float grazing = 1.0 - saturate(dot(mirrored, facing));
  vec3 sky = skyAt(mirrored.y) * (0.7 + 0.3 * clamp(mirrored.y * 4.0, -1.0, 1.0));
  inShade += sky * sky * gloss * groundLight.w * (0.05 + 0.25 * grazing * grazing * grazing);
  float glint = saturate(dot(mirrored, toSun.xyz));
  glint *= glint;
  glint *= glint;
  fromSun += sunLight.rgb * (gloss * 0.45 * glint * glint * saturate(towardsSun * 4.0));

#ifdef _EMISSION
#ifdef _OWN_LAMPLIGHT
  vec3 lamplight = _Emissive_Color.rgb * _Emissive_Color.rgb;
#else
  const vec3 lamplight = vec3(1.0, 0.72, 0.32);
#endif
  vec3 emission = _EmissionColor.rgb * _EmissionColor.rgb;
  float glow = max(vertexFinish.x, finish.x);
  // What glows shows its own colour rather than washing out in the sun.
  float unlit = 1.0 - 0.7 * glow * max(emission.r, max(emission.g, emission.b));
  inShade = inShade * unlit + albedo * emission * glow * 0.9;
  fromSun *= unlit;
  inShade += mix(lamplight, albedo, 0.2) * emission * (vertexFinish.y * skyLight.w);
#endif
  sunlit.rgb = sqrt(inShade + fromSun);
  shaded = sqrt(inShade + fromSun * (1.0 - sunLight.w));
}

void main() {
  mat3x4 rows = placement();
  vec3 world = vec4(position, 1.0) * rows;
#ifdef _SHIES_AWAY
  world = shiedAway(world, position.y);
#endif
  gl_Position = viewProjection * vec4(world, 1.0);
  fromEye = world - eye.xyz;
  texturePoint = uv * textureMapping.xy + textureMapping.zw;
  sunlit = ownColor() * tint * _Color;
  shaded = sunlit.rgb;
  outline = vec4(normal, max(vertexFinish.z, finish.z));

#if defined(SHADER_sprite)
  sunlit.rgb *= mix(min(sqrt(skyLight.rgb + sunLight.rgb * 0.75), 1.0), vec3(1.0), vertexFinish.x);
#elif defined(SHADER_beam)
  outline.xyz = worldNormal(rows);
#elif !defined(SHADER_unlit)
  vec3 facing = worldNormal(rows);
  light(sunlit.rgb, facing);
  // Looked up a little off the surface, which would otherwise shadow itself.
  vec3 lifted = world + (facing * 1.9 + toSun.xyz * 0.8) * toSun.w;
  shadowPoint = (shadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
}

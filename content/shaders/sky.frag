in vec3 direction;
out vec4 pixel;

#ifdef STARS
// At most one star in each cell of a lattice around the eye.
float starAt(vec3 towards) {
  vec3 at = towards * 70.0;
  vec3 dice = fract(floor(at) * vec3(0.1031, 0.1030, 0.0973));
  dice += dot(dice, dice.yxz + 33.33);
  dice = fract((dice.xxy + dice.yxx) * dice.zyx);
  return saturate(1.4 - length(fract(at) - 0.2 - dice * 0.6) * 8.0) * dice.x * dice.y * 1.6;
}
#endif

void main() {
  vec3 towards = normalize(direction);
  vec3 sky = skyAt(towards.y);
#ifdef STARS
  sky += starAt(towards) * skyTop.w * saturate(1.0 - dot(sky, vec3(0.9)));
#endif

  float fromSun = 1.0 - dot(towards, toSun.xyz);
  float halo = 0.35 / (1.0 + fromSun * 90.0) * saturate(towards.y * 8.0);
  float disc = saturate((0.0011 - fromSun) * 6000.0) * saturate(sunLight.g * 20.0);
  sky += sqrt(sunLight.rgb) * halo + disc * 0.85;

  vec2 overhead = towards.xz / (max(towards.y, 0.0) + 0.38) * 0.3 + eye.w * vec2(0.002, 0.0008);
  float edge = mix(0.9, 0.15, cloudColor.w);
  float thickness = textureLod(noiseTexture, overhead, 0.0).a - edge;
  // Where there is more cloud a little higher up and less below, this is its underside.
  float above = textureLod(noiseTexture, overhead - towards.xz * 0.016, 0.0).a - edge;
  float underside = saturate(0.2 + (above - thickness) * 5.0 + min(above, 0.1) * 2.0);
  vec3 cloud = mix(cloudColor.rgb, mix(cloudColor.rgb * 0.92, skyAt(0.25), 0.35), underside);
  float cover = saturate(thickness * 35.0) * saturate(towards.y * 8.0 - 0.15) * saturate(cloudColor.w * 20.0);
  pixel = vec4(mix(sky, cloud, cover * 0.95), 1.0);
}

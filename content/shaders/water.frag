// Level water. Its ripples are laid out in the world, so that any mesh will do.
#include "surface.glsl"

void main() {
  vec2 at = fromEye.xz + eye.xz;
  vec3 swell = texture(noiseTexture, at * 0.03 + eye.w * vec2(0.006, 0.004)).rgb - 0.5;
  vec3 ripple = texture(noiseTexture, at.yx * 0.085 - eye.w * vec2(0.011, 0.016)).rgb - 0.5;
  vec2 slope = (swell.gb + ripple.bg) * 0.2;
  vec3 mirrored = reflect(normalize(fromEye), normalize(vec3(slope.x, 1.0, slope.y)));

  float sun = sunshine();
  vec3 water = mix(shaded, sunlit.rgb, sun) * (1.0 + swell.r * 0.22);
  float grazing = 1.0 - abs(mirrored.y);
  grazing *= grazing;
  water = mix(water, skyAt(abs(mirrored.y) + 0.12), grazing * grazing * 0.55 * groundLight.w);

  float crest = saturate(1.3 - abs(ripple.r + swell.g * 0.5 - 0.17) * 45.0) * saturate(swell.r * 5.0 + 0.4);
  float glitter = saturate((dot(mirrored, toSun.xyz) - 0.985) * 90.0) * sun;
  water += sqrt(skyLight.rgb) * vec3(0.5, 0.3, 0.2) * crest + sunLight.rgb * glitter * 0.7;
  emit(vec4(water, mix(sunlit.a, 1.0, grazing)), 0.0);
}

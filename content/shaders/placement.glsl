// A vertex, and the copy of the mesh that it belongs to.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 vertexFinish;  // glow, night glow, gloss
layout(location = 5) in vec4 bones;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec4 row0;
layout(location = 8) in vec4 row1;
layout(location = 9) in vec4 row2;
layout(location = 10) in vec4 tint;
layout(location = 11) in float firstBone;

#if BONES > 0
uniform highp sampler2D boneTexture;  // three texels a bone, 256 bones a row

mat3x4 bone(float number) {
  int index = int(firstBone + number);
  ivec2 at = ivec2((index & 255) * 3, index >> 8);
  return mat3x4(texelFetch(boneTexture, at, 0), texelFetch(boneTexture, at + ivec2(1, 0), 0),
                texelFetch(boneTexture, at + ivec2(2, 0), 0));
}
#endif

// Multiply a point by this from the left to bring it into the world.
mat3x4 placement() {
#if BONES > 0
  mat3x4 sum = bone(bones.x) * weights.x;
  for (int i = 1; i < BONES; ++i) sum += bone(bones[i]) * weights[i];
  return sum;
#else
  return mat3x4(row0, row1, row2);
#endif
}

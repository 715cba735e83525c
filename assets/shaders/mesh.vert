// Skinning and all of the lighting, once a vertex: the software rasteriser and old phones are short of
// time for each pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;  // Alpha is the baked openness.

uniform mat4 viewProjection, world;
uniform vec4 color;
uniform vec3 eye, lightTint;
uniform vec2 tiling;
uniform vec2 surface;  // How far it is lit, and its gloss.
uniform vec4 sweepPlane;
uniform float outline;
uniform float _LerpValue;

out vec4 shade;  // Multiplies the texture.
out vec2 sheen;  // Light that is added: rim and gloss, then the way to the highlight's band.
out vec2 texel;
out vec3 modelPosition;

#ifdef SKINNED
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
uniform vec4 bones[180];

mat3x4 Bone(float joint) {
  int row = int(joint) * 3;
  return mat3x4(bones[row], bones[row + 1], bones[row + 2]);
}
#endif

const vec3 kLight = normalize(vec3(-0.35, 0.70, -0.62));

void main() {
  modelPosition = position;
  texel = uv * tiling;
#ifdef OUTLINE
  vec4 rest = vec4(position + normal * outline, 1.0);
#else
  vec4 rest = vec4(position, 1.0);
#endif

#ifdef SKINNED
  // Weights are bytes, whose sum can miss 1 by enough to show.
  vec4 share = weights / dot(weights, vec4(1.0));
  mat3x4 rows = Bone(joints.x) * share.x + Bone(joints.y) * share.y + Bone(joints.z) * share.z +
                Bone(joints.w) * share.w;
  vec3 place = rest * rows;
  vec3 facing = vec4(normal, 0.0) * rows;
#else
  vec3 place = (world * rest).xyz;
  vec3 facing = mat3(world) * normal;
#endif
  gl_Position = viewProjection * vec4(place, 1.0);

#ifdef OUTLINE
  shade = color;
  sheen = vec2(0.0, 2.0);
#else
  facing *= inversesqrt(max(dot(facing, facing), 1e-12));
  vec3 toEye = normalize(eye - place);
  float openness = paint.a;
  float lit = smoothstep(-0.30, 0.65, dot(facing, kLight)) * openness;
  vec3 light = mix(vec3(0.80, 0.68, 0.82), vec3(1.0, 0.99, 0.97), lit) *
               mix(vec3(0.74, 0.62, 0.76), vec3(1.0), openness);
  shade = vec4(color.rgb * paint.rgb * mix(vec3(1.0), light, surface.x), color.a);

  float rim = 1.0 - max(dot(facing, toEye), 0.0);
  float gloss = smoothstep(0.90, 0.99, dot(facing, normalize(kLight + toEye)));
  sheen.x = (0.10 * rim * rim * rim + 0.35 * gloss * surface.y) * openness * surface.x * lightTint.g;
  sheen.y = (dot(sweepPlane, vec4(position, 1.0)) - mix(-0.4, 1.4, _LerpValue)) / 0.3;
#endif
}

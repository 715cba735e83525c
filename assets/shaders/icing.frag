// Icing that runs from the middle of the cake to its edge and down its side, as _Range goes from -1 to 1.
// Its picture is spread out flat, so the way from the picture's middle is the way that the icing has run.
in vec4 shade;
in vec2 sheen;
in vec2 texel;
uniform sampler2D picture;
uniform float _Range;
out vec4 pixel;

void main() {
  vec2 fromMiddle = texel * 2.0 - 1.0;
  float way = length(fromMiddle);
  // Seven lobes, as the real part of a power of the direction.
  float x = fromMiddle.x / max(way, 1e-4), xx = x * x;
  float lobes = x * (((64.0 * xx - 112.0) * xx + 56.0) * xx - 7.0);
  // It waits for the jug to tip, and slows down as it spreads.
  float poured = max(_Range * 0.56 + 0.44, 0.0);
  float behindFront = poured * (1.45 - 0.45 * poured) * (1.0 + 0.05 * lobes) - way;
  if (behindFront <= 0.0) discard;

  // The front is a rounded lip: dark at its foot, with a gleam above.
  float foot = 1.0 - smoothstep(0.0, 0.016, behindFront);
  float gleam = max(1.0 - abs(behindFront - 0.028) * 90.0, 0.0);
  vec3 icing = texture(picture, texel).rgb * shade.rgb * mix(vec3(1.0), vec3(0.8, 0.68, 0.78), foot);
  pixel = vec4(icing + sheen.x + 0.14 * gleam, 1.0);
}

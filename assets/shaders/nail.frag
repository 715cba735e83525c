// A fingernail: the bare nail, the polish and a pattern, cut to its shape and glazed.
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
uniform sampler2D _Base;     // The polish. It reaches half a nail beyond each side.
uniform sampler2D _Mask;     // The shape: red is light, green is shine and blue the free tip.
uniform sampler2D _Pattern;  // One motif.
uniform vec4 _PatternColor;
uniform vec4 _TilingPattern;  // A motif's size.
uniform vec4 _Tiling;         // How many columns and rows of them.
uniform float time;
out vec4 pixel;

const vec2 kProportions = vec2(1.0, 1.5);

// Four looks round the place smooth the steps of the polish's few texels.
vec4 Polish() {
  vec2 at = texel * 0.5 + 0.25, reach = 0.6 / vec2(textureSize(_Base, 0)), across = vec2(reach.x, -reach.y);
  return (texture(_Base, at + reach) + texture(_Base, at - reach) + texture(_Base, at + across) +
          texture(_Base, at - across)) / 4.0;
}

vec4 Motif() {
  vec2 cell = kProportions / _Tiling.xy;
  vec2 scale = cell / (min(cell.x, cell.y) * 0.68 * sqrt(_TilingPattern.xy));
  vec2 grid = (texel - vec2(0.5, 0.46)) * _Tiling.xy + 0.5;
  vec2 staggered = grid + vec2(0.5 * floor(grid.y), 0.0);
  // Past its sides a motif is clear. The slopes are given so that the seams between cells pick no tiny copy.
  return textureGrad(_Pattern, (fract(staggered) - 0.5) * scale + 0.5, dFdx(grid) * scale, dFdy(grid) * scale);
}

void main() {
  vec4 mask = texture(_Mask, texel);
  vec3 form = mask.rgb / max(mask.a, 0.001);
  vec3 color = mix(texture(picture, texel).rgb, vec3(1.0, 0.98, 0.96), form.b);

  vec4 polish = Polish();
  float covered = smoothstep(0.3, 0.7, polish.a);
  color = mix(color, polish.rgb / max(polish.a, 0.001) * mix(0.8, 1.0, polish.a), covered);

  vec4 motif = Motif();
  color = color * (1.0 - motif.a) + motif.rgb * _PatternColor.rgb;

  float gleam = 1.0 - smoothstep(0.0, 0.16, abs(texel.x * 0.6 - texel.y + 3.0 - mod(time * 1.5, 6.0)));
  color *= mix(vec3(0.72, 0.52, 0.66), vec3(1.0), form.r);
  color = mix(color, vec3(1.0), form.g * mix(0.6, 0.8, covered) + gleam * covered * 0.22);
  pixel = vec4(color, 1.0) * mask.a * tint;
}

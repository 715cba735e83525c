// Letters, from their distance fields: sharp at any size, and fatter for an outline as `edge` falls.
in vec2 texel;
in vec4 tint;
in float edge;
uniform sampler2D picture;
out vec4 pixel;

void main() {
  float depth = texture(picture, texel).r;
  float step = max(length(vec2(dFdx(depth), dFdy(depth))), 1e-4);
  pixel = tint * clamp((depth - edge) / step + 0.5, 0.0, 1.0);
}

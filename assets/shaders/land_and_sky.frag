// A landscape with a changeable sky behind it, in one pass. The land takes on some of the horizon's colour.
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
uniform sampler2D _Sky2;
out vec4 pixel;

void main() {
  vec4 land = texture(picture, texel);
  vec3 sky = texture(_Sky2, texel).rgb;
  pixel = vec4(mix(land.rgb, land.rgb * sky, 0.55) + sky * (1.0 - land.a), 1.0) * tint;
}

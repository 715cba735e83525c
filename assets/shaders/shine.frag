// A tinted picture that a double gleam crosses as _LerpValue runs from 0 to 1.
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
uniform float _LerpValue;
out vec4 pixel;

void main() {
  float behind = mix(-0.2, 1.4, _LerpValue) - dot(texel, vec2(0.6, 0.4));
  float gleam = 1.0 - smoothstep(0.06, 0.10, abs(behind)) * smoothstep(0.01, 0.03, abs(behind - 0.17));
  pixel = texture(picture, texel) * tint;
  pixel.rgb = mix(pixel.rgb, vec3(pixel.a), 0.85 * gleam);
}

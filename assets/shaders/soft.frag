// The usual look of meshes.
in vec4 shade;
in vec2 sheen;
in vec2 texel;
uniform sampler2D picture;
out vec4 pixel;

void main() {
#ifdef OUTLINE
  pixel = shade;
#else
#ifdef TEXTURED
  vec4 cloth = texture(picture, texel);
#else
  vec4 cloth = vec4(1.0);
#endif
  float highlight = 0.55 * max(1.0 - abs(sheen.y), 0.0);
  pixel = vec4(cloth.rgb * shade.rgb + (sheen.x + highlight) * cloth.a, cloth.a) * shade.a;
#endif
}

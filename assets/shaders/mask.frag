// Marks the stencil where a picture is solid, and leaves the colour as it is.
in vec2 texel;
uniform sampler2D picture;
out vec4 pixel;

void main() {
  if (texture(picture, texel).a < 0.5) discard;
  pixel = vec4(0.0);
}

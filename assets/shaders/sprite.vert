// Flat shapes, whose corners arrive in world units.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uvAndEdge;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;

out vec2 texel;
out vec4 tint;
out float edge;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  texel = uvAndEdge.xy;
  edge = uvAndEdge.z;
  tint = color;
}

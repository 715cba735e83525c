#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/gl.h"

namespace pelora {
namespace {

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
  if (vertices.empty()) return {};
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
           std::vector<Part> parts)
    : name(std::move(name)),
      parts(std::move(parts)),
      bounds(BoundsOf(vertices)),
      vertices(std::move(vertices)),
      indices(std::move(indices)) {}

Mesh::~Mesh() {
  if (!vertexArray) return;
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(2, buffers.data());
}

void Mesh::Upload() {
  CreateVertexArray(vertexArray, buffers, sizeof(MeshVertex),
                    {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                     {3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                     {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                     {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, paint)},
                     {4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joints)},
                     {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, weights)}});
  FillBuffer(GL_ARRAY_BUFFER, std::exchange(vertices, {}), GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::exchange(indices, {}), GL_STATIC_DRAW);
}

void Mesh::Draw(size_t part) {
  if (!vertexArray) Upload();
  glBindVertexArray(vertexArray);
  glDrawElements(GL_TRIANGLES, GLsizei(parts[part].indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(parts[part].firstIndex * sizeof(uint32_t)));
}

}  // namespace pelora

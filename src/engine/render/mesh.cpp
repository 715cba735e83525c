/*
 * Holds a mesh's geometry in memory until its first draw, then moves it into GL buffers and lets
 * the memory go. The boxes for the whole and for each joint are measured at construction, while
 * the vertices are still at hand. `Draw` needs a current GL context, as does destroying a mesh
 * that has been drawn.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <limits>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/warm_up.h"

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

/// A skinned vertex lies within the box of its joints' places for it, as its weights sum to one.
std::optional<std::vector<Bounds>> JointBoundsOf(const std::vector<MeshVertex>& vertices) {
  // A joint that moves nothing keeps an empty box, whose least corner lies beyond its greatest.
  const Bounds none{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  std::vector<Bounds> bounds;
  for (const MeshVertex& vertex : vertices) {
    bool moved = false;
    for (size_t i = 0; i < 4; ++i) {
      if (vertex.weights[i] == 0) continue;
      const size_t joint = vertex.joints[i];
      // Joints may first appear in any order: if 5 follows 1, the list grows from 2 to 6, and 2 to
      // 4 hold the empty box.
      if (joint >= bounds.size()) bounds.resize(joint + 1, none);
      bounds[joint] = {glm::min(bounds[joint].min, vertex.position),
                       glm::max(bounds[joint].max, vertex.position)};
      moved = true;
    }
    // No joint's box covers a vertex without weights, so one such vertex leaves the whole mesh
    // without joint boxes.
    if (!moved) return std::nullopt;
  }
  return bounds;
}

// Atomic, so that meshes made on different threads get different ids; the first is 1.
std::atomic<uint64_t> lastId = 0;

}  // namespace

// Members are initialised in the order the class declares them, so `bounds` and `jointBounds` must
// stay declared before `vertices`, whose initialiser empties the parameter they read.
Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
           std::vector<Part> parts)
    : name(std::move(name)),
      parts(std::move(parts)),
      bounds(BoundsOf(vertices)),
      jointBounds(JointBoundsOf(vertices)),
      id(++lastId),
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
  // Fills the buffer that `CreateVertexArray` left bound. The exchange empties the member, so the
  // geometry can be uploaded only once.
  FillBuffer(GL_ARRAY_BUFFER, std::exchange(vertices, {}), GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::exchange(indices, {}), GL_STATIC_DRAW);
}

void Mesh::Draw(size_t part) {
  if (!vertexArray) Upload();
  glBindVertexArray(vertexArray);
  WarmUp::NoteDraw();
  // The offset is in bytes: a part whose first index is 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, GLsizei(parts[part].indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(parts[part].firstIndex * sizeof(uint32_t)));
}

}  // namespace pelora

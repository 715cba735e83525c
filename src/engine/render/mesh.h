// Triangles, in parts that each take one material.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"

namespace pelora {

struct MeshVertex {
  Vec3 position{0}, normal{0, 1, 0};
  Vec2 uv{0};
  Pixel paint{255, 255, 255, 255};  ///< Alpha is the baked openness.
  std::array<uint8_t, 4> joints{}, weights{};
};

class Mesh {
 public:
  struct Part {
    size_t firstIndex = 0, indexCount = 0;
  };

  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
       std::vector<Part> parts);
  Mesh(const Mesh&) = delete;
  ~Mesh();

  const std::string name;
  const std::vector<Part> parts;
  const Bounds bounds;
  /// For each joint, the bounds of the vertices that it moves (empty for none); none at all when a vertex is
  /// moved by no joint, as in a mesh without bones.
  const std::optional<std::vector<Bounds>> jointBounds;
  /// No two meshes of a run share one.
  const uint64_t id;

  /// For the renderer. The first call moves the vertices to the graphics device.
  void Draw(size_t part);

 private:
  void Upload();

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  unsigned vertexArray = 0;
  std::array<unsigned, 2> buffers{};
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace pelora

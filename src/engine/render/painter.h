// Gathers flat shapes into as few draw calls as their order allows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/material.h"

namespace pelora {

/// What is shared by the things that one camera, or the screen's canvases, draw.
struct View {
  Mat4 viewProjection{1};
  Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0};
  Color lightTint;
  Vec2 pixelSize{0};
  bool depthTest = false;
};

class Painter {
 public:
  enum class Stencil { Ignore, Write, Inside, Outside };
  static constexpr int kSpriteMaskValue = 255;

  /// On a canvas, what a drawable changes here holds for the rest of its object and for its children.
  struct Scope {
    Color tint;
    std::optional<Rect> clip;  ///< In pixels.
    Stencil stencil = Stencil::Ignore;
    int stencilValue = 0;
  };

  struct Brush {
    Texture* texture = nullptr;  ///< None is plain white.
    const Material* material = nullptr;
    bool additive = false;
    /// For letters, whose texture holds distances: the value that counts as their edge.
    std::optional<float> edge;
  };

  /// Corners go round from the lower left.
  using Corners = std::array<Vec3, 4>;
  using UvCorners = std::array<Vec2, 4>;

  Painter() = default;
  Painter(const Painter&) = delete;
  ~Painter();

  Scope scope;

  void Begin(const View& newView);
  const View& CurrentView() const { return view; }
  /// A stencil value that nothing has used since Begin.
  int NewStencilValue() { return lastStencilValue = lastStencilValue % 254 + 1; }

  /// Comes before the quads of each drawable, and after any change to `scope`.
  void Use(const Brush& newBrush);
  void Quad(const Mat4& world, const Rect& rect, const Rect& uv, Color color);
  void Quad(const Corners& corners, const UvCorners& uvs, Color left, Color right);
  /// Draws what has been gathered.
  void Flush();

  static UvCorners CornersOf(const Rect& uv) { return {uv.min, uv.At({1, 0}), uv.max, uv.At({0, 1})}; }
  /// A vertex array laid out as the painter's, with room for `quads` and their indices, left bound.
  static void MakeVertexArray(unsigned& array, std::array<unsigned, 2>& buffers, size_t quads);

 private:
  struct Vertex {
    Vec3 position;
    Vec3 uvAndEdge;
    Pixel color;
  };

  Pixel Premultiplied(Color color) const;
  void CreateBuffers();
  /// The pixels that the batch may touch.
  std::optional<Rect> Reach() const;

  View view;
  Brush brush;
  Scope batchScope;
  std::vector<Vertex> vertices;
  int lastStencilValue = 0;
  unsigned vertexArray = 0;
  std::array<unsigned, 2> buffers{};
};

}  // namespace pelora

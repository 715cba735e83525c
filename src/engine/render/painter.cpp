/*
 * Gathers quads into one vertex list and draws them as a batch when something forces it out. Use
 * opens a batch by fixing the brush and a copy of the scope; both Quad methods add four coloured
 * vertices to it. Flush is called when Use meets a different state, when the list is full, or by a
 * caller that needs its order kept. It describes the batch as a draw call, asks Damage whether to
 * show it, and empties the list either way.
 */
#include "engine/render/painter.h"

#include "engine/core/run_static.h"
#include "engine/render/damage.h"
#include "engine/render/gl.h"
#include "engine/render/warm_up.h"

namespace pelora {
namespace {

// Makes 8192 vertices at most, well within the reach of 16-bit indices.
constexpr size_t kMaxQuads = 2048;

/// What the batch being drawn takes, kept from batch to batch so that a steady frame allocates nothing.
RunStatic<DrawCall> drawCall;

/// How many pixels the whole of a quad's texture would span, going by two of the quad's sides.
Vec2 ShownSize(const View& view, const Painter::Corners& corners, const Painter::UvCorners& uvs) {
  // Pixels from the middle of the screen; the missing offset cancels out, as only distances are
  // taken.
  const auto onScreen = [&](size_t corner) {
    const Vec4 clip = view.viewProjection * Vec4(corners[corner], 1);
    return Vec2(clip) / clip.w * view.pixelSize / 2.0f;
  };
  const auto along = [&](size_t from, size_t to) {
    // A side 100 pixels long that shows a quarter of the texture gives 400. The lower limit avoids
    // dividing by zero where both ends share a uv.
    return glm::distance(onScreen(from), onScreen(to)) / std::max(glm::distance(uvs[from], uvs[to]), 1e-6f);
  };
  return {along(0, 1), along(1, 2)};
}

}  // namespace

Painter::~Painter() {
  // A painter that never drew has nothing to delete and makes no graphics calls.
  if (!vertexArray) return;
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(2, buffers.data());
}

// Does not flush, so quads of the last view must be flushed before, or they would be drawn with
// the new one.
void Painter::Begin(const View& newView) {
  view = newView;
  scope = {};
  lastStencilValue = 0;
}

void Painter::Use(const Brush& newBrush) {
  // Only the presence of an edge splits a batch: its value travels in the vertices, as do the tint
  // and the effect of `additive`.
  const bool sameBatch = newBrush.texture == brush.texture && newBrush.material == brush.material &&
                         newBrush.edge.has_value() == brush.edge.has_value() &&
                         scope.clip == batchScope.clip && scope.stencil == batchScope.stencil &&
                         scope.stencilValue == batchScope.stencilValue;
  // Must come before the two assignments below, because Flush draws with the old brush and scope.
  if (!sameBatch) Flush();
  brush = newBrush;
  batchScope = scope;
}

// Orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5), or the same with alpha 0 when
// additive. The tint is the batch's, so a change to `scope` has no effect here until the next Use.
Pixel Painter::Premultiplied(Color color) const {
  color = color * batchScope.tint * (brush.material ? brush.material->color : kWhite);
  const float alpha = Clamp01(color.a);
  // With colours multiplied by alpha, adding light is covering nothing: no change of blend mode is needed.
  return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, brush.additive ? 0 : alpha});
}

void Painter::Quad(const Mat4& world, const Rect& rect, const Rect& uv, Color color) {
  const auto corner = [&](Vec2 fraction) { return TransformPoint(world, Vec3(rect.At(fraction), 0)); };
  Quad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, CornersOf(uv), color, color);
}

void Painter::Quad(const Corners& corners, const UvCorners& uvs, Color left, Color right) {
  const Pixel leftPixel = Premultiplied(left), rightPixel = Premultiplied(right);
  // Compares whole pixels, not just alpha, since an additive quad has alpha 0 and still shows.
  if (leftPixel == Pixel{} && rightPixel == Pixel{}) return;
  // The index buffer covers no more quads than this. Brush and scope survive the flush, so the
  // batch simply goes on.
  if (vertices.size() == kMaxQuads * 4) Flush();
  if (brush.texture && !brush.edge) brush.texture->NoteShownAt(ShownSize(view, corners, uvs));
  for (size_t i = 0; i < 4; ++i) {
    // Corners 1 and 2 are the right-hand ones.
    vertices.push_back(
        {corners[i], Vec3(uvs[i], brush.edge.value_or(0)), i == 1 || i == 2 ? rightPixel : leftPixel});
  }
}

void Painter::MakeVertexArray(unsigned& array, std::array<unsigned, 2>& buffers, size_t quads) {
  CreateVertexArray(array, buffers, sizeof(Vertex),
                    {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                     {3, GL_FLOAT, false, offsetof(Vertex, uvAndEdge)},
                     {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}});
  std::vector<uint16_t> indices;
  for (size_t quad = 0; quad < quads; ++quad) {
    // Two triangles that share the diagonal from corner 0 to 2; quad 1 gives 4, 5, 6, 4, 6, 7.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(quad * 4 + corner));
  }
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void Painter::CreateBuffers() { MakeVertexArray(vertexArray, buffers, kMaxQuads); }

void Painter::Flush() {
  if (vertices.empty()) return;
  // The later choices win: a mask over the material's shader, and that over the default for
  // letters or sprites.
  std::string_view fragment = brush.edge ? "text" : "sprite";
  if (brush.material && !brush.material->shader.empty()) fragment = brush.material->shader;
  if (batchScope.stencil == Stencil::Write) fragment = "mask";
  // Indexed by Painter::Stencil, so the order must match that enum's.
  constexpr DrawCall::Stencil kStencils[] = {DrawCall::Stencil::kIgnore, DrawCall::Stencil::kWrite,
                                             DrawCall::Stencil::kInside, DrawCall::Stencil::kOutside};
  DrawCall& call = *drawCall;
  call.Begin(Program::Find("sprite", fragment), {.blend = true,
                                                 .depthTest = view.depthTest,
                                                 .stencil = kStencils[int(batchScope.stencil)],
                                                 .stencilValue = uint8_t(batchScope.stencilValue),
                                                 .clipped = batchScope.clip.has_value(),
                                                 .clip = batchScope.clip.value_or(Rect{})});
  call.Set("viewProjection", view.viewProjection);
  if (brush.material) call.SetProperties(*brush.material);
  call.Bind(0, brush.texture);

  Fingerprint print;
  // The vertices count too, so that a quad that merely moved changes the print.
  if (Damage::Printing()) call.AddTo(print.AddBytes(vertices.data(), vertices.size() * sizeof(Vertex)));
  const std::string_view name = brush.material && !brush.material->name.empty()
                                    ? std::string_view(brush.material->name)
                                    : "flat things";
  if (Damage::Shows(name, print, Damage::Sketching() ? Reach() : std::nullopt) && call.Apply()) {
    if (!vertexArray) CreateBuffers();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    FillBuffer(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    WarmUp::NoteDraw();
    // Four vertices make six indices: 10 quads are 40 vertices and 60 indices.
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    // Whatever comes next, a clear or a copy, is not to be clipped.
    Scissor(std::nullopt);
    glDisable(GL_STENCIL_TEST);
  }
  // Also drops a batch that was not shown, or its quads would turn up in the next one.
  vertices.clear();
}

std::optional<Rect> Painter::Reach() const {
  Damage::Reach reach(view);
  for (const Vertex& vertex : vertices) reach.Add(vertex.position);
  // Uses the batch's clip, since `scope` may already be set for the next drawable.
  if (batchScope.clip) reach.Clip({glm::round(batchScope.clip->min), glm::round(batchScope.clip->max)});
  return reach.Pixels();
}

}  // namespace pelora

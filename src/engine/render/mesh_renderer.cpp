/*
 * Turns a mesh, its materials and its bones into draw calls: one for each part in the pass asked
 * for, and one more for the hull of each solid part with an outline. DrawParts runs the path: it
 * poses the bones, has Describe fill the calls, sums them up for Damage as a fingerprint and a
 * reach, and draws only if Damage::Shows agrees. MaterialOf and IsIn sort parts into the solid or
 * the transparent pass, for HasParts as well as for drawing. The list of calls is shared between
 * renderers, so each run refills it from the start.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/run_static.h"
#include "engine/render/damage.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"
#include "engine/render/rendering.h"

namespace pelora {
namespace {

// Bone i fills rows 3i to 3i + 2, so bone 2 takes rows 6 to 8; rows past the last bone are not
// written.
void PoseBones(const std::vector<MeshRenderer::Bone>& bones,
               std::array<Vec4, MeshRenderer::kMaxBones * 3>& rows) {
  for (size_t i = 0; i < bones.size(); ++i) {
    // A bone whose object is missing gets the identity, which leaves only its inverse bind matrix
    // to act.
    const Mat4 world = bones[i].object ? Rendering::DrawMatrix(*bones[i].object) : Mat4(1);
    // glm indexes a matrix by column, so the transpose is what makes byRows[row] a row.
    const Mat4 byRows = glm::transpose(world * bones[i].inverseBindMatrix);
    for (int row = 0; row < 3; ++row) rows[i * 3 + row] = byRows[row];
  }
}

/// The plane in which the highlight's band lies: 0 at the mesh's lower left, 1 at its upper right.
Vec4 SweepPlane(const Bounds& bounds) {
  // For a box from (0, 0) to (2, 4) the slope is (0.25, 0.125), which gives 0.5 + 0.5 = 1 at the
  // upper right. The least size keeps a flat mesh from dividing by zero.
  const Vec2 slope = 0.5f / glm::max(Vec2(bounds.Size()), 1e-4f);
  return {slope, 0, -glm::dot(slope, Vec2(bounds.min))};
}

/// Each part and hull of the mesh being drawn, kept from mesh to mesh so that a steady frame allocates
/// nothing.
RunStatic<std::vector<std::pair<size_t, DrawCall>>> drawCalls;

}  // namespace

// Slots skipped over stay null, and their parts are not drawn: with one material set, filling slot
// 2 leaves slot 1 empty, so part 1 no longer falls back on the last material.
void MeshRenderer::SetMaterial(MaterialPtr material, size_t slot) {
  if (materials.size() <= slot) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(size_t slot) {
  if (ownMaterials.size() <= slot) ownMaterials.resize(slot + 1);
  const Material* current = MaterialOf(slot);
  // No material is tested apart, since its null would equal that of an empty weak pointer. A
  // material set later does not match the remembered copy, so it is copied anew.
  if (!current || ownMaterials[slot].lock().get() != current) {
    SetMaterial(CopyOf(current ? *current : Material()), slot);
    ownMaterials[slot] = materials[slot];
  }
  return *materials[slot];
}

const Material* MeshRenderer::MaterialOf(size_t part) const {
  return materials.empty() ? nullptr : materials[std::min(part, materials.size() - 1)].get();
}

bool MeshRenderer::IsIn(size_t part, bool transparent) const {
  const Material* material = MaterialOf(part);
  // A part without a material is in neither pass; a color with alpha below 1 moves the whole mesh
  // to the transparent one.
  return material && (material->transparent || color.a < 1) == transparent;
}

bool MeshRenderer::HasParts(bool transparent) const {
  for (size_t part = 0; mesh && part < mesh->parts.size(); ++part) {
    if (IsIn(part, transparent)) return true;
  }
  return false;
}

void MeshRenderer::DrawParts(Painter& painter, const Mat4& world, bool transparent) {
  if (!mesh) return;
  // Quads gathered before this mesh must also be drawn before it.
  painter.Flush();
  BoneRows rows;
  PoseBones(bones, rows);
  auto& calls = *drawCalls;
  size_t count = 0;
  float outline = 0;
  for (size_t part = 0; part < mesh->parts.size(); ++part) {
    if (!IsIn(part, transparent)) continue;
    const Material& material = *MaterialOf(part);
    for (const bool hull : {false, true}) {
      if (hull && (material.outline <= 0 || transparent)) continue;
      // The list never shrinks; count marks how much of it belongs to this mesh.
      if (calls.size() <= count) calls.resize(count + 1);
      calls[count].first = part;
      Describe(calls[count++].second, painter, world, rows, material, hull);
      if (hull) outline = std::max(outline, material.outline);
    }
  }

  Fingerprint print;
  if (Damage::Printing()) {
    print.Add(mesh->id);
    for (size_t i = 0; i < count; ++i) calls[i].second.AddTo(print.Add(calls[i].first));
  }
  const auto pixels = Damage::Sketching() ? Reach(painter, world, rows, outline) : std::nullopt;
  if (!Damage::Shows(mesh->name, print, pixels)) return;
  for (size_t i = 0; i < count; ++i) {
    if (calls[i].second.Apply()) mesh->Draw(calls[i].first);
  }
}

void MeshRenderer::Describe(DrawCall& call, const Painter& painter, const Mat4& world, const BoneRows& rows,
                            const Material& material, bool hull) const {
  const View& view = painter.CurrentView();
  const unsigned features =
      (bones.empty() ? 0u : Program::kSkinned) | (hull               ? Program::kOutline
                                                  : material.texture ? Program::kTextured
                                                                     : 0u);
  const bool transparent = material.transparent || color.a < 1;
  // Transparent parts leave depth unwritten, so that they do not hide what is drawn behind them
  // later. A mirroring matrix, such as a scale of -1 along x, has a negative determinant and
  // reverses the triangles' winding. A hull shows only its back faces, which leaves a rim around
  // the part.
  call.Begin(
      Program::Find("mesh", material.shader.empty() ? std::string_view("soft") : material.shader, features),
      {.blend = transparent,
       .depthTest = true,
       .depthWrite = !transparent,
       .clockwise = glm::determinant(glm::mat3(world)) < 0,
       .cull = hull                   ? DrawCall::Cull::kFront
               : material.doubleSided ? DrawCall::Cull::kNone
                                      : DrawCall::Cull::kBack});
  call.Set("viewProjection", view.viewProjection);
  call.Set("world", world);
  if (!bones.empty()) call.Set("bones", std::span(rows).first(bones.size() * 3));
  const Color tint = material.unlit ? color : color * view.lightTint;
  call.Set("color", ((hull ? material.outlineColor : material.color) * tint).ToVec());
  if (hull) {
    call.Set("outline", material.outline);
  } else {
    call.Set("eye", view.eye);
    call.Set("lightTint", Vec3(view.lightTint.ToVec()));
    call.Set("tiling", material.tiling);
    call.Set("surface", Vec2(material.unlit ? 0 : 1, material.gloss));
    call.Set("sweepPlane", SweepPlane(mesh->bounds));
  }
  call.SetProperties(material);
  if (features & Program::kTextured) call.Bind(0, material.texture.get(), true);
}

std::optional<Rect> MeshRenderer::Reach(const Painter& painter, const Mat4& world, const BoneRows& rows,
                                        float outline) const {
  const View& view = painter.CurrentView();
  // A hull is pushed out along the normals, which are a unit long.
  Damage::Reach reach(view);
  const auto add = [&](Bounds bounds, const auto& place) {
    // A joint that moves no vertices has an empty box, which must not add a point.
    if (bounds.min.x > bounds.max.x) return;
    bounds = {bounds.min - outline, bounds.max + outline};
    for (int corner = 0; corner < 8; ++corner) reach.Add(place(bounds.Corner(corner)));
  };
  if (bones.empty()) {
    add(mesh->bounds, [&](Vec3 point) { return TransformPoint(world, point); });
  } else if (mesh->jointBounds && mesh->jointBounds->size() <= bones.size()) {
    for (size_t joint = 0; joint < mesh->jointBounds->size(); ++joint) {
      add((*mesh->jointBounds)[joint], [&](Vec3 point) {
        const Vec4 rest(point, 1);
        return Vec3(glm::dot(rows[joint * 3], rest), glm::dot(rows[joint * 3 + 1], rest),
                    glm::dot(rows[joint * 3 + 2], rest));
      });
    }
  } else {
    // Without a box for each joint, or with more joints than bones to place them, the reach is
    // unknown.
    return std::nullopt;
  }
  return reach.Pixels();
}

}  // namespace pelora

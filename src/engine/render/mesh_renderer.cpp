#include "engine/render/mesh_renderer.h"

#include "engine/render/damage.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"
#include "engine/render/rendering.h"

namespace pelora {
namespace {

void PoseBones(const std::vector<MeshRenderer::Bone>& bones,
               std::array<Vec4, MeshRenderer::kMaxBones * 3>& rows) {
  for (size_t i = 0; i < bones.size(); ++i) {
    const Mat4 world = bones[i].object ? Rendering::DrawMatrix(*bones[i].object) : Mat4(1);
    const Mat4 byRows = glm::transpose(world * bones[i].inverseBindMatrix);
    for (int row = 0; row < 3; ++row) rows[i * 3 + row] = byRows[row];
  }
}

/// The plane in which the highlight's band lies: 0 at the mesh's lower left, 1 at its upper right.
Vec4 SweepPlane(const Bounds& bounds) {
  const Vec2 slope = 0.5f / glm::max(Vec2(bounds.Size()), 1e-4f);
  return {slope, 0, -glm::dot(slope, Vec2(bounds.min))};
}

}  // namespace

void MeshRenderer::SetMaterial(MaterialPtr material, size_t slot) {
  if (materials.size() <= slot) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(size_t slot) {
  if (ownMaterials.size() <= slot) ownMaterials.resize(slot + 1);
  const Material* current = MaterialOf(slot);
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
  painter.Flush();
  const View& view = painter.CurrentView();
  BoneRows rows;
  PoseBones(bones, rows);
  if (Damage::Sketching()) Sketch(painter, world, rows, transparent);
  if (!Damage::Shows()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(!transparent);
  Switch(GL_BLEND, transparent);
  glFrontFace(glm::determinant(glm::mat3(world)) < 0 ? GL_CW : GL_CCW);

  const auto draw = [&](size_t part, const Material& material, bool hull) {
    const unsigned features =
        (bones.empty() ? 0u : Program::kSkinned) | (hull               ? Program::kOutline
                                                    : material.texture ? Program::kTextured
                                                                       : 0u);
    Program* program =
        Program::Use("mesh", material.shader.empty() ? std::string_view("soft") : material.shader, features);
    if (!program) return;
    program->Set("viewProjection", view.viewProjection);
    program->Set("world", world);
    if (!bones.empty()) glUniform4fv(program->Location("bones"), GLsizei(bones.size() * 3), &rows[0].x);
    const Color tint = material.unlit ? color : color * view.lightTint;
    program->Set("color", ((hull ? material.outlineColor : material.color) * tint).ToVec());
    if (hull) {
      program->Set("outline", material.outline);
    } else {
      program->Set("eye", view.eye);
      program->Set("lightTint", Vec3(view.lightTint.ToVec()));
      program->Set("tiling", material.tiling);
      program->Set("surface", Vec2(material.unlit ? 0 : 1, material.gloss));
      program->Set("sweepPlane", SweepPlane(mesh->bounds));
    }
    program->SetProperties(material);
    if (features & Program::kTextured) BindWholeTexture(material.texture.get(), 0);
    Switch(GL_CULL_FACE, hull || !material.doubleSided);
    glCullFace(hull ? GL_FRONT : GL_BACK);
    mesh->Draw(part);
  };
  for (size_t part = 0; part < mesh->parts.size(); ++part) {
    if (!IsIn(part, transparent)) continue;
    const Material& material = *MaterialOf(part);
    draw(part, material, false);
    if (material.outline > 0 && !transparent) draw(part, material, true);
  }
}

void MeshRenderer::Sketch(const Painter& painter, const Mat4& world, const BoneRows& rows,
                          bool transparent) const {
  const View& view = painter.CurrentView();
  Fingerprint print;
  print.Add(mesh->id).Add(world).Add(view.viewProjection).Add(view.eye).Add(view.lightTint).Add(color);
  print.Add(transparent).AddBytes(rows.data(), bones.size() * 3 * sizeof(Vec4));
  float outline = 0;
  for (size_t part = 0; part < mesh->parts.size(); ++part) {
    if (!IsIn(part, transparent)) continue;
    const Material& material = *MaterialOf(part);
    print.Add(part).Add(material);
    if (!transparent) outline = std::max(outline, material.outline);
  }

  // A hull is pushed out along the normals, which are a unit long.
  Damage::Reach reach(view);
  const auto add = [&](Bounds bounds, const auto& place) {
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
    return Damage::Note(print);
  }
  Damage::Note(print, reach.Pixels());
}

}  // namespace pelora

/*
 * Finds things in loaded models and builds scene objects from them. A reference is split at its
 * `#` into a model name and a part name, the model comes from the asset cache, and a Copier turns
 * its nodes into objects in two passes: first the tree, then the renderers. A name that a model
 * does not have is logged, and the caller still gets a null pointer or an empty object to go on
 * with.
 */
#include "engine/assets/model.h"

#include "engine/assets/assets.h"
#include "engine/assets/gltf.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace pelora {
namespace {

/// Keeps a model loaded for as long as objects made from it exist, so that the next scene can share it.
struct ModelCopy : Component {
  ModelPtr model;
};

// "rooms/foods#Apple" gives "rooms/foods" and "Apple"; without a `#` the whole is the first part
// and the second is empty. Nothing is copied, so the text behind `reference` must outlive both
// parts.
std::pair<std::string_view, std::string_view> Split(std::string_view reference) {
  const size_t mark = reference.find('#');
  return {reference.substr(0, mark), mark == reference.npos ? "" : reference.substr(mark + 1)};
}

// Returns a bare null so that one helper serves the mesh, material and clip pointers alike.
std::nullptr_t Lacks(const Model& model, std::string_view kind, std::string_view name) {
  EngineLog::Error("The model {} has no {} named {}", model.name, kind, name);
  return nullptr;
}

class Copier {
 public:
  explicit Copier(const Model& model) : model(model), objects(model.nodes.size()) {}

  Object& Copy(int index, Object& parent) {
    const Model::Node& node = model.nodes[index];
    // A node reached a second time keeps its first object, and as the entry is set before the
    // children are visited, even a circle of nodes ends.
    if (objects[index]) return *objects[index];
    Object& object = *(objects[index] = &parent.AddChild(node.name));
    object.localPosition = node.position;
    object.localRotation = node.rotation;
    object.localScale = node.scale;
    for (const int child : node.children) Copy(child, object);
    return object;
  }

  /// After all nodes, since a skin needs its bones.
  void AddRenderers() const {
    for (size_t i = 0; i < objects.size(); ++i) {
      const Model::Node& node = model.nodes[i];
      if (!objects[i] || node.mesh < 0) continue;
      auto& renderer = objects[i]->Add<MeshRenderer>();
      renderer.mesh = model.shapes[node.mesh].mesh;
      renderer.materials = model.shapes[node.mesh].materials;
      if (node.skin < 0) continue;
      const Model::Skin& skin = model.skins[node.skin];
      for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
        renderer.bones.push_back({objects[skin.joints[joint]], skin.inverseBindMatrices[joint]});
      }
    }
  }

 private:
  const Model& model;
  // Runs parallel to `model.nodes`; null marks a node that was not copied.
  std::vector<Object*> objects;
};

}  // namespace

MeshPtr Model::FindMesh(std::string_view meshName) const {
  for (const Shape& shape : shapes) {
    if (shape.mesh->name == meshName) return shape.mesh;
  }
  // Only the first node of that name counts, even when it has no mesh and a later one does.
  const auto node = std::ranges::find(nodes, meshName, &Node::name);
  if (node != nodes.end() && node->mesh >= 0) return shapes[node->mesh].mesh;
  return Lacks(*this, "mesh", meshName);
}

MaterialPtr Model::FindMaterial(std::string_view materialName) const {
  const auto found = std::ranges::find(materials, materialName, &Material::name);
  return found != materials.end() ? *found : Lacks(*this, "material", materialName);
}

ClipPtr Model::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &Clip::name);
  return found != clips.end() ? *found : Lacks(*this, "clip", clipName);
}

ModelPtr LoadModel(std::string_view name) {
  auto model = Assets::Cached<Model>(
      name, [&] { return ImportGlb(Assets::Read(fmt::format("models/{}.glb", name)), std::string(name)); });
  if (!model) {
    model = std::make_shared<Model>();
    // The name is kept so that later failed lookups can say which model they meant.
    model->name = name;
  }
  return model;
}

MeshPtr LoadMesh(std::string_view reference) {
  const auto [model, mesh] = Split(reference);
  return LoadModel(model)->FindMesh(mesh);
}

Object& AddModel(Object& parent, std::string_view reference) {
  const auto [modelName, nodeName] = Split(reference);
  const ModelPtr model = LoadModel(modelName);
  const auto node = std::ranges::find(model->nodes, nodeName, &Model::Node::name);
  Copier copier(*model);
  Object* top = nullptr;
  if (nodeName.empty()) {
    // "rooms/entrance" names the object "entrance"; without a slash `rfind` gives `npos`, which
    // plus one wraps to 0 and keeps the whole name.
    top = &parent.AddChild(std::string(modelName.substr(modelName.rfind('/') + 1)));
    for (const int root : model->roots) copier.Copy(root, *top);
  } else if (node != model->nodes.end()) {
    top = &copier.Copy(int(node - model->nodes.begin()), parent).At(Vec3(0));
  } else {
    Lacks(*model, "node", nodeName);
    top = &parent.AddChild(std::string(nodeName));
  }
  copier.AddRenderers();
  top->Add<ModelCopy>().model = model;
  return *top;
}

}  // namespace pelora

/*
 * Turns a binary glTF file into a Model. ImportGlb parses the bytes and then converts nodes,
 * materials, meshes, skins and animations in turn, keeping the file's order so that its indices
 * stay valid. Vertex, index, skin and key data pass through ReadAccessor, which checks the range
 * and widens the numbers to Vec4. Space is mirrored along z on the way in, and this must be done
 * alike for vertices, nodes, bind matrices and keys. Problems are thrown, so no half-built model
 * is returned.
 */
#include "engine/assets/gltf.h"

#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/assets/data.h"
#include "engine/render/mesh_renderer.h"

namespace pelora {
namespace {

constexpr Vec3 kMirror{1, 1, -1};
// Mirroring z reverses turns about x and y but not those about z, so only x and y of the
// quaternion change sign.
constexpr Vec4 kMirrorRotation{-1, -1, 1, 1};

void Expect(bool sound, const char* problem) {
  if (!sound) throw std::runtime_error(problem);
}

template <class T>
float Number(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied rather than cast, because the bytes need not be aligned for T.
  std::memcpy(&value, bytes, sizeof value);
  // Signed types reach one step further below zero than above: -128 / 127 would be under -1, hence
  // the limit. An unsigned 255 gives 1.
  return normalized ? std::max(float(value) / float(std::numeric_limits<T>::max()), -1.0f) : float(value);
}

/// An accessor's elements, whatever their number type. A matrix comes as four of them.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
  // A reference that the file leaves out is -1 here, which `at` rejects by throwing, as it does
  // any index past the end.
  const tinygltf::Accessor& accessor = file.accessors.at(index);
  const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
  const int stride = accessor.ByteStride(view);
  const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t first = view.byteOffset + accessor.byteOffset;
  // The order of the tests matters: the count is known to be above 0 before 1 is taken from it,
  // and bounded before it is multiplied. The last element needs only its own bytes, not a full
  // stride: two elements of 12 bytes at stride 16 need 16 + 12 = 28.
  Expect(stride > 0 && accessor.count > 0 && accessor.count <= bytes.size() && first <= bytes.size() &&
             first + (accessor.count - 1) * stride + size_t(numbers * size) <= bytes.size(),
         "an accessor runs past its buffer");

  float (*read)(const unsigned char*, bool) = Number<float>;
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: read = Number<int8_t>; break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read = Number<uint8_t>; break;
    case TINYGLTF_COMPONENT_TYPE_SHORT: read = Number<int16_t>; break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read = Number<uint16_t>; break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read = Number<uint32_t>; break;
  }
  // Rounded up to whole Vec4s: 3 numbers take one, the 16 of a matrix take four.
  const size_t columns = (numbers + 3) / 4;
  // Components that the file lacks keep these values, so a colour of three numbers gets an alpha
  // of 1.
  std::vector<Vec4> elements(accessor.count * columns, Vec4(0, 0, 0, 1));
  for (size_t i = 0; i < accessor.count; ++i) {
    for (int n = 0; n < numbers; ++n) {
      elements[i * columns + n / 4][n % 4] =
          read(&bytes[first + i * stride + size_t(n * size)], accessor.normalized);
    }
  }
  return elements;
}

nlohmann::json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  // Asked before IsNumber, which is true of whole numbers too; they must stay whole for Data::Int
  // to accept them.
  if (value.IsInt()) return value.GetNumberAsInt();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsString()) return value.Get<std::string>();
  // Stays null if the value is neither a list nor an object, as when an item has no extras.
  // Data::Has then answers false and the defaults apply.
  nlohmann::json json;
  for (size_t i = 0; i < value.ArrayLen(); ++i) json.push_back(ToJson(value.Get(int(i))));
  for (const std::string& key : value.Keys()) json[key] = ToJson(value.Get(key));
  return json;
}

// The trip through text gives the extras the checks of Data, with the item's name as the source in
// errors.
Data Extras(const auto& item) { return Data::Parse(ToJson(item.extras).dump(), item.name); }

Vec4 ToVec(const std::vector<double>& numbers, Vec4 otherwise) {
  // Numbers that are not given keep their place from `otherwise`, so an empty list yields it
  // unchanged.
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) otherwise[int(i)] = float(numbers[i]);
  return otherwise;
}

MaterialPtr ImportMaterial(const tinygltf::Material& source) {
  MaterialPtr material = ReadMaterial(Extras(source));
  material->name = source.name;
  // The factor multiplies the colour that came from the extras; without one it is white and
  // changes nothing.
  material->color =
      material->color * Color::FromVec(ToVec(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
  material->doubleSided |= source.doubleSided;
  return material;
}

void ImportVertices(const tinygltf::Model& file, const tinygltf::Primitive& part,
                    std::vector<MeshVertex>& vertices) {
  // Parts of a mesh share one vertex list, and this one's vertices start here.
  const size_t first = vertices.size();
  const auto read = [&](const char* attribute, auto store) {
    if (!part.attributes.contains(attribute)) return;
    const std::vector<Vec4> values = ReadAccessor(file, part.attributes.at(attribute));
    // The first attribute read makes room for the vertices and later ones fill in the same
    // entries. The maximum keeps a shorter attribute from cutting the list.
    vertices.resize(std::max(vertices.size(), first + values.size()));
    for (size_t i = 0; i < values.size(); ++i) store(vertices[first + i], values[i]);
  };
  const auto bytes = [](Vec4 v) {
    return std::array{uint8_t(v.x), uint8_t(v.y), uint8_t(v.z), uint8_t(v.w)};
  };
  read("POSITION", [](MeshVertex& vertex, Vec4 v) { vertex.position = Vec3(v) * kMirror; });
  read("NORMAL", [](MeshVertex& vertex, Vec4 v) { vertex.normal = Vec3(v) * kMirror; });
  // glTF counts v from the top of the picture, so it is turned over: 0.25 becomes 0.75.
  read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 v) { vertex.uv = {v.x, 1 - v.y}; });
  read("COLOR_0", [](MeshVertex& vertex, Vec4 v) { vertex.paint = Pixel::From(Color::FromVec(v)); });
  read("JOINTS_0", [&](MeshVertex& vertex, Vec4 v) {
    // Limited before the narrowing to a byte, so that no joint number can exceed the last bone.
    vertex.joints = bytes(glm::clamp(v, 0.0f, MeshRenderer::kMaxBones - 1.0f));
  });
  read("WEIGHTS_0", [&](MeshVertex& vertex, Vec4 v) {
    // Adding a half rounds to the nearest step, as the conversion to a byte cuts off the fraction:
    // 0.5 gives 128.
    vertex.weights = bytes(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  });
}

Model::Shape ImportShape(const tinygltf::Model& file, const tinygltf::Mesh& source, const Model& model) {
  Model::Shape shape;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Mesh::Part> parts;
  for (const tinygltf::Primitive& part : source.primitives) {
    const size_t firstVertex = vertices.size(), firstIndex = indices.size();
    ImportVertices(file, part, vertices);
    for (const Vec4 index : ReadAccessor(file, part.indices)) {
      // Indices count from the part's own first vertex, so they are checked against this part
      // alone and then shifted: index 2 of a part that starts at 100 becomes 102.
      Expect(index.x >= 0 && index.x < float(vertices.size() - firstVertex), "a triangle names no vertex");
      indices.push_back(uint32_t(firstVertex + size_t(index.x)));
    }
    parts.push_back({firstIndex, indices.size() - firstIndex});
    // A part without a material has -1 and gets a default one. The others are looked up in the
    // model, so the materials must have been imported already.
    shape.materials.push_back(part.material < 0 ? std::make_shared<Material>()
                                                : model.materials.at(part.material));
  }
  shape.mesh = std::make_shared<Mesh>(source.name, std::move(vertices), std::move(indices), std::move(parts));
  return shape;
}

Model::Skin ImportSkin(const tinygltf::Model& file, const tinygltf::Skin& source) {
  Model::Skin skin{source.joints};
  const std::vector<Vec4> columns = ReadAccessor(file, source.inverseBindMatrices);
  Expect(skin.joints.size() <= MeshRenderer::kMaxBones, "a skin has too many joints");
  // Each joint has one matrix, which ReadAccessor delivers as four columns.
  Expect(columns.size() == skin.joints.size() * 4, "a skin lacks bind matrices");
  const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
  for (size_t i = 0; i < skin.joints.size(); ++i) {
    // A negative index turns into a huge one in the cast and fails here as well.
    Expect(size_t(skin.joints[i]) < file.nodes.size(), "a skin names no node");
    const Vec4* column = &columns[i * 4];
    // The mirror is its own inverse. The right one takes a vertex back to the file's space, where
    // the bind matrix applies, and the left one mirrors the result.
    skin.inverseBindMatrices.push_back(mirror * Mat4(column[0], column[1], column[2], column[3]) * mirror);
  }
  return skin;
}

ClipPtr ImportClip(const tinygltf::Model& file, const tinygltf::Animation& source) {
  Clip clip(source.name);
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
    // The target is the node's name. Scale is the starting case, as mirroring leaves its factors
    // alone.
    Track track{file.nodes.at(channel.target_node).name, Track::Property::Scale};
    Vec4 mirror(1);
    if (channel.target_path == "translation") {
      track.property = Track::Property::Position;
      mirror = Vec4(kMirror, 0);
    } else if (channel.target_path == "rotation") {
      track.property = Track::Property::Rotation;
      mirror = kMirrorRotation;
    }
    const std::vector<Vec4> times = ReadAccessor(file, sampler.input),
                            values = ReadAccessor(file, sampler.output);
    // Each key's ease governs the stretch that leads to it, so the sampler's one mode is given to
    // all keys.
    const Ease ease = sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear;
    track.keys.reserve(times.size());
    // Fewer values than times makes `at` throw.
    for (size_t i = 0; i < times.size(); ++i) track.keys.push_back({times[i].x, values.at(i) * mirror, ease});
    clip.Add(std::move(track));
  }
  const Data extras = Extras(source);
  clip.loop = extras.BoolOr("loop", false);
  if (extras.Has("events")) {
    for (const Data& event : extras["events"].Items()) {
      clip.Event(event["time"].Float(), event["name"].String(), event.IntOr("value", 0));
    }
  }
  return std::make_shared<const Clip>(std::move(clip));
}

void ImportNodes(const tinygltf::Model& file, Model& model) {
  std::vector<int> parents(file.nodes.size());
  for (const tinygltf::Node& source : file.nodes) {
    const Vec4 turn = ToVec(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    model.nodes.push_back({source.name, Vec3(ToVec(source.translation, Vec4(0))) * kMirror,
                           ToVec(source.scale, Vec4(1)), Quat(turn.w, turn.x, turn.y, turn.z), source.mesh,
                           source.skin, source.children});
    // The casts to int keep the comparison signed, so -1, for no mesh or no skin, passes.
    Expect(source.mesh < int(file.meshes.size()) && source.skin < int(file.skins.size()),
           "a node names no mesh");
    // A child that does not exist makes `at` throw, and a second parent raises the count to 2.
    // With one parent at most, nodes that form a ring can be reached from no root.
    for (const int child : source.children) Expect(++parents.at(child) == 1, "a node has two parents");
  }
  // Spare meshes hang below a node of their own so that other tools see them; the model leaves it out.
  for (size_t i = 0; i < parents.size(); ++i) {
    // A spare node is left out of the roots, and its children with it, but all stay in the node
    // list so that indices still match the file.
    if (parents[i] == 0 && !Extras(file.nodes[i]).BoolOr("spare", false)) model.roots.push_back(int(i));
  }
}

}  // namespace

std::shared_ptr<Model> ImportGlb(std::string_view bytes, const std::string& name) {
  tinygltf::Model file;
  std::string error, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data, unsigned(bytes.size()))) {
    // Only the first line of the parser's report is kept.
    throw std::runtime_error(error.substr(0, error.find('\n')));
  }
  auto model = std::make_shared<Model>();
  model->name = name;
  ImportNodes(file, *model);
  for (const auto& material : file.materials) model->materials.push_back(ImportMaterial(material));
  for (const auto& mesh : file.meshes) model->shapes.push_back(ImportShape(file, mesh, *model));
  for (const auto& skin : file.skins) model->skins.push_back(ImportSkin(file, skin));
  for (const auto& animation : file.animations) model->clips.push_back(ImportClip(file, animation));
  return model;
}

}  // namespace pelora

/*
 * Reads materials from data and stores their named shader properties, each of which holds a
 * number, a vector or a texture.
 */
#include "engine/render/material.h"

#include "engine/assets/data.h"

namespace pelora {
namespace {

template <class T>
T Get(const Material& material, std::string_view property, T otherwise) {
  const auto found = material.properties.find(property);
  // A property held as another type counts as unset: `GetFloat` on one set as a `Vec4` gives 0.
  const T* value = found == material.properties.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : otherwise;
}

}  // namespace

void Material::Set(std::string_view property, Property value) {
  // The map compares string views directly, so a `std::string` key is built only for a new
  // property. An existing one may change its type here.
  if (const auto found = properties.find(property); found != properties.end()) {
    found->second = std::move(value);
  } else {
    properties.emplace(property, std::move(value));
  }
}

float Material::GetFloat(std::string_view property) const { return Get(*this, property, 0.0f); }
Vec4 Material::GetVector(std::string_view property) const { return Get(*this, property, Vec4(0)); }
TexturePtr Material::GetTexture(std::string_view property) const {
  return Get(*this, property, TexturePtr());
}

MaterialPtr ReadMaterial(const Data& data) {
  auto material = std::make_shared<Material>();
  material->name = data.StringOr("name", data.StringOr("texture", ""));
  material->shader = data.StringOr("shader", "");
  // An absent key here keeps the default that `Material` declares, such as a tiling of 1.
  if (data.Has("color")) material->color = data["color"].AsColor();
  if (data.Has("texture")) material->texture = LoadTexture(data["texture"].String());
  if (data.Has("tiling")) material->tiling = data["tiling"].AsVec2();
  if (data.Has("outlineColor")) material->outlineColor = data["outlineColor"].AsColor();
  material->outline = data.FloatOr("outline", 0);
  material->gloss = data.FloatOr("gloss", 0);
  material->unlit = data.BoolOr("unlit", false);
  material->transparent = data.BoolOr("transparent", false);
  material->doubleSided = data.BoolOr("doubleSided", false);
  return material;
}

}  // namespace pelora

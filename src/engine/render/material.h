// How a surface looks.
#pragma once

#include <map>
#include <variant>

#include "engine/render/texture.h"

namespace pelora {

class Data;

struct Material {
  using Property = std::variant<float, Vec4, TexturePtr>;

  std::string name;
  /// A fragment program of assets/shaders, without ".frag"; empty for the usual one. Each property reaches it
  /// as the uniform of the same name.
  std::string shader;
  Color color;
  TexturePtr texture;
  Vec2 tiling{1};
  float outline = 0;
  Color outlineColor = Color::Hex(0x5b3550);
  float gloss = 0;
  bool unlit = false, transparent = false, doubleSided = false;
  std::map<std::string, Property, std::less<>> properties;

  /// On meshes, "_LerpValue" from 0 to 1 sweeps a highlight across; at either end there is none.
  void SetFloat(std::string_view property, float value) { Set(property, value); }
  void SetVector(std::string_view property, Vec4 value) { Set(property, value); }
  void SetColor(std::string_view property, Color value) { Set(property, value.ToVec()); }
  void SetTexture(std::string_view property, TexturePtr value) { Set(property, std::move(value)); }
  /// Zero or none for a property that was never set.
  float GetFloat(std::string_view property) const;
  Vec4 GetVector(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;

 private:
  void Set(std::string_view property, Property value);
};

using MaterialPtr = std::shared_ptr<Material>;

/// From the keys listed in docs/assets.md.
MaterialPtr ReadMaterial(const Data& data);
inline MaterialPtr CopyOf(const Material& material) { return std::make_shared<Material>(material); }

}  // namespace pelora

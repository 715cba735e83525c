// Designer data: a place in a JSON file. Whatever is not as asked throws an error that names file and field.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pelora {

class Data {
 public:
  /// "foods" reads data/foods.json of the assets.
  static Data Load(std::string_view name);
  /// `source` stands for the file's name in errors.
  static Data Parse(std::string_view json, std::string source);

  /// False for null, too.
  bool Has(std::string_view key) const;
  Data operator[](std::string_view key) const;
  std::vector<Data> Items() const;
  /// Exactly `count` of them.
  std::vector<Data> Items(size_t count) const;
  std::vector<std::string> Keys() const;

  int Int() const;
  int Int(int min, int max) const;
  float Float() const;
  float Positive() const;
  bool Bool() const;
  std::string String() const;
  /// "rrggbb" or "rrggbbaa".
  Color AsColor() const;
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;

  // A field that may be left out.
  int IntOr(std::string_view key, int otherwise) const { return Has(key) ? (*this)[key].Int() : otherwise; }
  float FloatOr(std::string_view key, float otherwise) const {
    return Has(key) ? (*this)[key].Float() : otherwise;
  }
  bool BoolOr(std::string_view key, bool otherwise) const {
    return Has(key) ? (*this)[key].Bool() : otherwise;
  }
  std::string StringOr(std::string_view key, std::string otherwise) const {
    return Has(key) ? (*this)[key].String() : otherwise;
  }

  /// The member of an enumeration whose name this text is; `names` lists them by value.
  template <class Enum>
  Enum OneOf(const auto& names) const {
    const std::string text = String();
    int value = 0;
    for (const auto& name : names) {
      if (text == name) return Enum(value);
      ++value;
    }
    Fail("unknown name " + text);
  }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Node;
  explicit Data(std::shared_ptr<const Node> node) : node(std::move(node)) {}

  std::shared_ptr<const Node> node;
};

}  // namespace pelora

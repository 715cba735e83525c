/*
 * Reads JSON through small handles, each made of a value, the name of its source and the path of
 * its field. Going deeper with a key or through a list yields new handles with a longer path. The
 * typed readers check the kind of the value first and leave any mismatch to Fail, which puts
 * source and path into the error.
 */
#include "engine/assets/data.h"

#include <charconv>
#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace pelora {

struct Data::Node {
  std::shared_ptr<const nlohmann::json> value;  // Keeps the whole document alive.
  std::string source, field;

  Data Inner(const nlohmann::json& inner, std::string innerField) const {
    // The pointer aims at the inner value but shares ownership of the document, so a handle may
    // outlive the one it came from. `inner` must therefore lie within the same document.
    return Data(std::make_shared<const Node>(Node{{value, &inner}, source, std::move(innerField)}));
  }
};

Data Data::Load(std::string_view name) {
  const std::string file = fmt::format("data/{}.json", name);
  return Parse(Assets::Read(file), file);
}

Data Data::Parse(std::string_view json, std::string source) {
  try {
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json));
    return Data(std::make_shared<const Node>(Node{std::move(document), source}));
  } catch (const nlohmann::json::exception& error) {
    // Rethrown as the same type that Fail uses, so callers meet one kind of error.
    throw std::runtime_error(fmt::format("{}: not valid JSON ({})", source, error.what()));
  }
}

void Data::Fail(std::string_view problem) const {
  throw std::runtime_error(
      fmt::format("{}{}{}: {}", node->source, node->field.empty() ? "" : ", ", node->field, problem));
}

bool Data::Has(std::string_view key) const {
  // On anything but an object, find gives the end, so a list or a number simply has no keys.
  const auto found = node->value->find(key);
  return found != node->value->end() && !found->is_null();
}

Data Data::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("{} is missing", key));
  // The path grows with each step: "events", then "events[0]", then "events[0].time". At the top
  // there is no leading dot.
  return node->Inner(*node->value->find(key),
                     fmt::format("{}{}{}", node->field, node->field.empty() ? "" : ".", key));
}

std::vector<Data> Data::Items() const {
  if (!node->value->is_array()) Fail("must be a list");
  std::vector<Data> items;
  // The list's size before each push is the index of the item being added.
  for (const auto& item : *node->value)
    items.push_back(node->Inner(item, fmt::format("{}[{}]", node->field, items.size())));
  return items;
}

std::vector<Data> Data::Items(size_t count) const {
  std::vector<Data> items = Items();
  if (items.size() != count) Fail(fmt::format("must have {} entries, not {}", count, items.size()));
  return items;
}

std::vector<std::string> Data::Keys() const {
  if (!node->value->is_object()) Fail("must be an object");
  std::vector<std::string> keys;
  for (const auto& entry : node->value->items()) keys.push_back(entry.key());
  return keys;
}

int Data::Int() const { return Int(INT_MIN, INT_MAX); }

int Data::Int(int min, int max) const {
  // 3.0 is refused as well, since the parser stores it as a floating-point number.
  if (!node->value->is_number_integer()) Fail("must be a whole number");
  // A double holds every 32-bit whole number exactly, so larger values can be compared with the
  // limits before they are narrowed.
  const auto value = node->value->get<double>();
  if (value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
  return int(value);
}

float Data::Float() const {
  if (!node->value->is_number()) Fail("must be a number");
  return node->value->get<float>();
}

float Data::Positive() const {
  if (Float() <= 0) Fail("must be above 0");
  return Float();
}

bool Data::Bool() const {
  if (!node->value->is_boolean()) Fail("must be true or false");
  return node->value->get<bool>();
}

std::string Data::String() const {
  if (!node->value->is_string()) Fail("must be a text");
  return node->value->get<std::string>();
}

Color Data::AsColor() const {
  std::string text = String();
  // Without an alpha the colour is opaque: "ff8fb0" becomes "ff8fb0ff", which splits below into
  // ff8fb0 and 255 / 255 = 1.
  if (text.size() == 6) text += "ff";
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so it must have reached the end.
  // Eight digits just fill the 32 bits.
  if (text.size() != 8 || std::from_chars(text.data(), end, value, 16).ptr != end)
    Fail("must be a colour like ff8fb0");
  return Color::Hex(value >> 8, float(value & 255) / 255);
}

Vec2 Data::AsVec2() const {
  const std::vector<Data> items = Items(2);
  return {items[0].Float(), items[1].Float()};
}

Vec3 Data::AsVec3() const {
  const std::vector<Data> items = Items(3);
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

}  // namespace pelora

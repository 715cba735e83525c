// Enumerations whose member names double as stored keys, analytics names and ids in designer data.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares `enum class Name` at namespace scope and keeps its member list as text, so that the
/// members are written once. Values must rise; a member may set its own with `= NUMBER`.
#define PELORA_NAMED_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  constexpr std::string_view MemberListOf(Name) { return #__VA_ARGS__; }

namespace pelora {

template <class E>
concept NamedEnum = requires(E member) {
  MemberListOf(member);
};

/// "A, B = 2" gives {"A", "", "B"}.
std::vector<std::string_view> ParseMemberList(std::string_view list);

/// The member names by value; a value that no member has is empty.
template <NamedEnum E>
std::span<const std::string_view> NamesOf() {
  static const std::vector<std::string_view> names = ParseMemberList(MemberListOf(E{}));
  return names;
}

/// Empty for a value that no member has.
template <NamedEnum E>
std::string_view NameOf(E member) {
  const auto value = static_cast<size_t>(member);
  return value < NamesOf<E>().size() ? NamesOf<E>()[value] : std::string_view();
}

template <NamedEnum E>
std::optional<E> MemberNamed(std::string_view name) {
  for (size_t value = 0; value < NamesOf<E>().size() && !name.empty(); ++value) {
    if (NamesOf<E>()[value] == name) return static_cast<E>(value);
  }
  return std::nullopt;
}

/// The member `index` places after the first of a group: `BOOL_Data::SEED_1_PURCHASED + seed`.
template <NamedEnum E>
constexpr E operator+(E first, int index) {
  return static_cast<E>(static_cast<int>(first) + index);
}

}  // namespace pelora

// The saved game: values by key. Everything set during one frame is saved together or not at all.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pelora {

namespace Preferences {

using Value = std::variant<int64_t, double, std::string>;

std::optional<Value> Get(std::string_view key);
void Set(std::string_view key, Value value);
bool HasKey(std::string_view key);
void Delete(std::string_view key);

/// A missing entry reads as `otherwise`. One of another kind reads as what it plainly means: "777" and 777.0
/// as the whole number 777, 5 and "2.5" as numbers. One that means nothing of the kind, such as "abc" or 2.5
/// for a whole number, also reads as `otherwise`; it is logged once, and the store keeps a copy of itself
/// before it next writes.
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = {});
inline void SetInt(std::string_view key, int value) { Set(key, int64_t(value)); }
inline void SetFloat(std::string_view key, float value) { Set(key, double(value)); }
inline void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

/// For the game loop: at the end of each frame, and at teardown.
void Commit();

}  // namespace Preferences

/// Where the preferences are kept between runs.
class PreferenceStore {
 public:
  using Entries = std::map<std::string, Preferences::Value, std::less<>>;
  /// A key without a value is deleted.
  using Changes = std::map<std::string, std::optional<Preferences::Value>, std::less<>>;

  virtual ~PreferenceStore() = default;
  /// Includes what has been written.
  virtual Entries Load() = 0;
  /// One transaction. Trouble with the disk is the store's to log: this never throws.
  virtual void Write(const Changes& changes) = 0;
  /// Something that the game cannot read has been found: a store with a file keeps a copy of it as it is now
  /// before it next writes.
  virtual void KeepCopyBeforeWriting() {}
};

}  // namespace pelora

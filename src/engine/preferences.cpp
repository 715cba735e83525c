/*
 * Answers reads from a map in memory that is filled from the platform's store on first use. Set
 * and Delete change that map at once and note the same change in a second one, which Commit hands
 * to the store in one write and then empties. A value can thus be read back as soon as it is set,
 * but reaches the store only with a commit.
 */
#include "engine/preferences.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/platform.h"

namespace pelora::Preferences {
namespace {

RunStatic<std::optional<PreferenceStore::Entries>> loaded;
RunStatic<PreferenceStore::Changes> uncommitted;
// Keys already complained of, so that a getter called in every frame warns once.
RunStatic<std::set<std::string, std::less<>>> unreadable;

PreferenceStore::Entries& Entries() {
  if (!*loaded) loaded = GetPlatform().preferences->Load();
  return **loaded;
}

const Value* Find(std::string_view key) {
  const auto found = Entries().find(key);
  return found == Entries().end() ? nullptr : &found->second;
}

std::optional<double> RealNumber(const std::string& text) {
  double real = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, real);
  // The text must be a number to its last character: "2.5x" gives none. from_chars also accepts
  // "inf" and "nan", which isfinite turns away.
  return error == std::errc() && last == end && std::isfinite(real) ? std::optional(real) : std::nullopt;
}

/// In the range of a 64-bit integer.
std::optional<int64_t> WholeNumber(const Value& value) {
  if (const int64_t* whole = std::get_if<int64_t>(&value)) return *whole;
  std::optional<double> real;
  if (const double* stored = std::get_if<double>(&value)) {
    real = *stored;
  } else {
    const std::string& text = std::get<std::string>(value);
    int64_t whole = 0;
    const char* end = text.data() + text.size();
    // Tried before the real number, for a double would lose digits: "9007199254740993" would come
    // out one lower.
    if (const auto [last, error] = std::from_chars(text.data(), end, whole);
        error == std::errc() && last == end)
      return whole;
    real = RealNumber(text);
  }
  constexpr double kBeyond = 0x1p63;
  // kBeyond is 2 to the 63rd, the first double past int64_t, so the cast below cannot overflow.
  // NaN differs even from its own truncation, and infinity fails the range.
  if (!real || *real != std::trunc(*real) || !(std::abs(*real) < kBeyond)) return std::nullopt;
  return int64_t(*real);
}

std::string Describe(const Value& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text ? fmt::format("{:?}", text->substr(0, 80))
              : std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

/// The value stays as it is in the store until the game sets another.
template <class Kind>
Kind Unreadable(std::string_view key, const Value& value, std::string_view wanted, Kind otherwise) {
  if (unreadable->emplace(key).second) {
    EngineLog::Warning("The saved {} is {}, which is not {}; it reads as {}", key, Describe(value), wanted,
                       Describe(std::conditional_t<std::is_integral_v<Kind>, int64_t, Kind>(otherwise)));
    GetPlatform().preferences->KeepCopyBeforeWriting();
  }
  return otherwise;
}

}  // namespace

std::optional<Value> Get(std::string_view key) {
  const Value* value = Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void Set(std::string_view key, Value value) {
  // The kind counts too: 5 and 5.0 differ. A value set again unchanged leaves nothing to commit.
  if (const Value* old = Find(key); old && *old == value) return;
  (*uncommitted)[std::string(key)] = value;
  Entries()[std::string(key)] = std::move(value);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

void Delete(std::string_view key) {
  // The empty change stands for a deletion and replaces a value set since the last commit. A key
  // that was not there notes nothing.
  if (Entries().erase(std::string(key)) > 0) (*uncommitted)[std::string(key)].reset();
}

int GetInt(std::string_view key, int otherwise) {
  const Value* value = Find(key);
  if (!value) return otherwise;
  const std::optional<int64_t> whole = WholeNumber(*value);
  // A number too large for int is held at the limit without a warning: 5000000000 reads as
  // 2147483647.
  return whole ? int(std::clamp<int64_t>(*whole, INT_MIN, INT_MAX))
               : Unreadable(key, *value, "a whole number", otherwise);
}

float GetFloat(std::string_view key, float otherwise) {
  const Value* value = Find(key);
  if (!value) return otherwise;
  if (const double* real = std::get_if<double>(value)) return float(*real);
  if (const int64_t* whole = std::get_if<int64_t>(value)) return float(*whole);
  const std::optional<double> real = RealNumber(std::get<std::string>(*value));
  return real ? float(*real) : Unreadable(key, *value, "a number", otherwise);
}

std::string GetString(std::string_view key, std::string_view otherwise) {
  const Value* value = Find(key);
  if (!value) return std::string(otherwise);
  const std::string* text = std::get_if<std::string>(value);
  // Numbers are not turned into text: a stored 5 counts as unreadable here.
  return text ? *text : Unreadable(key, *value, "a text", std::string(otherwise));
}

void Commit() {
  if (uncommitted->empty()) return;
  GetPlatform().preferences->Write(*uncommitted);
  uncommitted->clear();
}

}  // namespace pelora::Preferences

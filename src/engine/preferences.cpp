#include "engine/preferences.h"

#include <algorithm>
#include <climits>

#include "engine/core/run_static.h"
#include "engine/platform.h"

namespace pelora::Preferences {
namespace {

RunStatic<std::optional<PreferenceStore::Entries>> loaded;
RunStatic<PreferenceStore::Changes> uncommitted;

PreferenceStore::Entries& Entries() {
  if (!*loaded) loaded = GetPlatform().preferences->Load();
  return **loaded;
}

const Value* Find(std::string_view key) {
  const auto found = Entries().find(key);
  return found == Entries().end() ? nullptr : &found->second;
}

}  // namespace

std::optional<Value> Get(std::string_view key) {
  const Value* value = Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void Set(std::string_view key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  (*uncommitted)[std::string(key)] = value;
  Entries()[std::string(key)] = std::move(value);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

void Delete(std::string_view key) {
  if (Entries().erase(std::string(key)) > 0) (*uncommitted)[std::string(key)].reset();
}

int GetInt(std::string_view key, int otherwise) {
  const int64_t* whole = std::get_if<int64_t>(Find(key));
  return whole ? int(std::clamp<int64_t>(*whole, INT_MIN, INT_MAX)) : otherwise;
}

float GetFloat(std::string_view key, float otherwise) {
  const Value* value = Find(key);
  if (const double* real = std::get_if<double>(value)) return float(*real);
  if (const int64_t* whole = std::get_if<int64_t>(value)) return float(*whole);
  return otherwise;
}

std::string GetString(std::string_view key, std::string_view otherwise) {
  const std::string* text = std::get_if<std::string>(Find(key));
  return text ? *text : std::string(otherwise);
}

void Commit() {
  if (uncommitted->empty()) return;
  GetPlatform().preferences->Write(*uncommitted);
  uncommitted->clear();
}

}  // namespace pelora::Preferences

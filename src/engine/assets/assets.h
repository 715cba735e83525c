// Cooked assets, by name. Each is loaded once and shared. One that is missing or damaged is logged by name
// and reads as none.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace pelora::Assets {

/// `file` is relative to the asset folder, with its extension: "data/foods.json".
std::filesystem::path PathOf(std::string_view file);
bool Exists(std::string_view file);
/// Throws, naming the file, when it cannot be read.
std::string Read(std::string_view file);

std::shared_ptr<void> Cached(std::type_index type, std::string_view name,
                             const std::function<std::shared_ptr<void>()>& load);

/// The T of that name, made by `load` the first time. `load` reports a failure by throwing.
template <class T>
std::shared_ptr<T> Cached(std::string_view name, auto&& load) {
  return std::static_pointer_cast<T>(
      Cached(typeid(T), name, [&]() -> std::shared_ptr<void> { return load(); }));
}

/// Forgets what nobody holds any more. A change of scene does this.
void ReleaseUnused();

}  // namespace pelora::Assets

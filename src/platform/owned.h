// Owns a handle of a C library: `Owned<SDL_Surface, SDL_FreeSurface>`.
#pragma once

#include <memory>
#include <utility>

namespace pelora {

template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace pelora

// For libraries that are loaded when first needed, not linked: with all that they in turn need, they would
// slow every launch for the sake of something that most runs never do. A struct lists their functions as
// members.
#pragma once

#include <stdexcept>

#include <dlfcn.h>

// The name is a declarator and a symbol, which parentheses would break.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define PELORA_DECLARE_FUNCTION(name) decltype(&::name) name = Find<decltype(&::name)>(#name);

namespace pelora {

class LateLibrary {
 protected:
  /// These two throw, saying why.
  explicit LateLibrary(const char* file) : library(Require(dlopen(file, RTLD_LAZY))) {}
  template <class Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(Require(dlsym(library, name)));
  }

 private:
  static void* Require(void* found) {
    if (!found) throw std::runtime_error(dlerror());
    return found;
  }

  void* library;
};

}  // namespace pelora

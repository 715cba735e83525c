/*
 * Holds the callbacks that reset statics and runs them newest first; they stay registered, so each
 * later reset runs them again.
 */
#include "engine/core/run_static.h"

#include <vector>

namespace pelora {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, because a RunStatic in another file may register before this file's
  // statics are set up.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AtRunEnd(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunStatics() {
  for (size_t i = Resets().size(); i-- > 0;) Resets()[i]();
}

}  // namespace pelora

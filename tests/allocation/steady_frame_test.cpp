// A program of its own, because it replaces operator new.
#include <cstdlib>
#include <thread>

#include "support/play.h"
#include "support/showcase.h"

namespace {
thread_local size_t allocations = 0;
}

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace pelora {
namespace {

using SteadyFrameTest = PlayTest;

TEST_F(SteadyFrameTest, AllocatesNothing) {
  StartWith(BuildShowcase);
  Tap("Jump");
  game->Step(0.2f, true);
  // The warm-up starts its thread once, half a second after the first picture; the steady frames are
  // those after it.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  game->Step(0, true);
  game->Down({50, 50});

  // With the jump, its sparkles and its sound still going on. Each Step allocates its list of times.
  const size_t before = allocations;
  game->Step(0.5f, true);
  game->Step(5);
  EXPECT_EQ(allocations - before, 2u);
}

}  // namespace
}  // namespace pelora

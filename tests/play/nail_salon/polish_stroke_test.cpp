/*
 * Checks which columns of a blank picture a single polish stroke paints. A table gives the end
 * points, whether a disc is also set at the end, and the first and last column expected.
 */
#include "minigames/activities/nail_salon/polish_stroke.h"

#include <gtest/gtest.h>

namespace pelora {
namespace {

TEST(PolishStroke, CoversWhatItsDiscsReachAndNothingBeyondThePicture) {
  struct Case {
    const char* what;
    Int2 from, to;
    bool applyInLimit;
    int left, right;  // The first and last painted column.
  };
  constexpr int kNone = -1;
  // Worked through for a size of 30: a disc at 100 covers columns 85 to 114. The next one, 10
  // further on, reaches 124, and the one that applyInLimit adds at 120 reaches 134.
  const Case cases[] = {
      {"a still finger", {100, 100}, {100, 100}, true, kNone, kNone},
      {"one disc, at the start", {100, 100}, {104, 100}, false, 85, 114},
      {"two discs", {100, 100}, {120, 100}, false, 85, 124},
      {"and one more at the end", {100, 100}, {120, 100}, true, 85, 134},
      {"shrunk at the border", {0, 100}, {2, 100}, false, 0, 6},
      {"beside the picture", {-16, -50}, {-16, 500}, true, kNone, kNone},
      {"so long that its discs miss", {-500'500, 100}, {499'500, 100}, false, kNone, kNone},
  };
  const Bitmap smallBrush(7, 5, {255, 0, 0, 255});
  for (const Case& test : cases) {
    Bitmap paint(300, 450);
    PaintStroke(paint, smallBrush, test.from, test.to, test.applyInLimit, 30);
    int left = kNone, right = kNone;
    // Columns are scanned from left to right, so the first painted one sets left and the latest
    // one sets right. With no paint at all, both stay kNone.
    for (int x = 0; x < paint.width; ++x) {
      for (int y = 0; y < paint.height; ++y) {
        if (paint.At(x, y).a == 0) continue;
        if (left == kNone) left = x;
        right = x;
      }
    }
    EXPECT_EQ(std::pair(left, right), std::pair(test.left, test.right)) << test.what;
  }
}

}  // namespace
}  // namespace pelora

#include "machine_test.h"

namespace pelora {
namespace {

using PicturesTest = MachineTest;

TEST_F(PicturesTest, PicturesComeBackTheRightWayUp) {
  const auto codec = MakeImageCodec();
  Bitmap picture(33, 32, {255, 0, 0, 255});
  std::fill_n(picture.pixels.begin(), 33 * 16, Pixel{0, 0, 255, 255});

  const Bitmap jpeg = codec->Decode(codec->EncodeJpeg(picture, 90)).value();
  EXPECT_GT(jpeg.At(5, 2).b, 240);
  EXPECT_GT(jpeg.At(5, 29).r, 240);
  picture.At(1, 2) = {10, 20, 30, 40};
  EXPECT_TRUE(codec->Decode(codec->EncodePng(picture)).value().pixels == picture.pixels);

  // From another encoder: red above, nothing below.
  WriteFile(
      folder / "top.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><path d="M0 0h2v1H0" fill="red"/></svg>)");
  ASSERT_EQ(std::system(fmt::format("cd '{}' && rsvg-convert top.svg -o top.png", folder.string()).c_str()),
            0);
  const Bitmap drawn = codec->Decode(ReadFile(folder / "top.png")).value();
  EXPECT_EQ(drawn.At(0, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(drawn.At(0, 0).a, 0);
}

TEST_F(PicturesTest, WhatIsNoPictureOrFarTooLargeIsRefused) {
  const auto codec = MakeImageCodec();
  const std::string png = codec->EncodePng(Bitmap(64, 64));
  const Bitmap strip(9000, 1);
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 18), png.substr(0, 50),
                                   codec->EncodePng(strip), codec->EncodeJpeg(strip, 50)}) {
    EXPECT_FALSE(codec->Decode(bytes)) << bytes.size() << " bytes";
  }
}

TEST_F(PicturesTest, LettersStandOnTheBaselineAndAreKerned) {
  const auto typeface = MakeTypeface("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
  for (const char32_t letter : std::u32string_view(U"HxÄÉßñ")) {
    EXPECT_NEAR(typeface->Draw(letter).value().offset.y, 0, 2) << int(letter);
  }
  const Typeface::Glyph capital = typeface->Draw('H').value(), hook = typeface->Draw('j').value();
  EXPECT_NEAR(capital.coverage.height, 0.7 * Typeface::kEmPixels, 3);
  EXPECT_NEAR(2 * capital.offset.x + capital.coverage.width, capital.advance, 3);
  EXPECT_LT(hook.offset.y, -15);
  EXPECT_TRUE(typeface->Draw(' ').value().coverage.IsEmpty());
  EXPECT_GT(typeface->Draw(' ').value().advance, 20);
  EXPECT_FALSE(typeface->Draw(U'猫'));
  EXPECT_LT(typeface->Kerning('A', 'V'), -8);
  EXPECT_NEAR(typeface->Kerning('n', 'n'), 0, 2);

  const auto missing = MakeTypeface(folder / "none.ttf");
  EXPECT_FALSE(missing->Draw('a') || missing->Draw('b'));
  EXPECT_EQ(LinesWith("none.ttf is missing"), 1);
}

}  // namespace
}  // namespace pelora

#include <gmock/gmock.h>

#include "machine_test.h"
#include "support/crafted_pictures.h"
#include "support/memory.h"

namespace pelora {
namespace {

class PicturesTest : public MachineTest {
 protected:
  /// Through the command-line encoder, which can make what ours does not.
  std::string WebP(const Bitmap& picture, std::string_view options) {
    WriteFile(folder / "in.png", codec->EncodePng(picture));
    const std::string command =
        fmt::format("cd '{}' && cwebp -quiet {} in.png -o out.webp", folder.string(), options);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(folder / "out.webp");
  }

  /// Decodes as a picture from elsewhere, within 512 x 512, and answers the most memory that took, the
  /// picture included: never more than a few megabytes.
  std::pair<std::optional<Bitmap>, size_t> DecodeToFit(const std::string& bytes, std::string& problem) {
    ResetPeakMemory();
    const size_t before = MemoryInUse();
    std::optional<Bitmap> picture = codec->DecodeToFit(bytes, Int2(512), problem);
    return {std::move(picture), PeakMemory() - std::min(before, PeakMemory())};
  }
  static constexpr size_t kFewMegabytes = 5 << 20;

  const std::shared_ptr<ImageCodec> codec = MakeImageCodec();
};

TEST_F(PicturesTest, PicturesComeBackTheRightWayUp) {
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
  const std::string png = codec->EncodePng(Bitmap(64, 64));
  const Bitmap strip(9000, 1);
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 18), png.substr(0, 50), codec->EncodePng(strip),
        codec->EncodeJpeg(strip, 50), crafted::Jpeg(Int2(16000))}) {
    EXPECT_FALSE(codec->Decode(bytes)) << bytes.size() << " bytes";
  }
}

TEST_F(PicturesTest, APictureFromElsewhereIsShrunkWhileItIsDecoded) {
  Bitmap halfClear(1024, 2, {255, 0, 0, 255});
  for (int x = 1; x < halfClear.width; x += 2) halfClear.At(x, 0) = halfClear.At(x, 1) = {0, 0, 255, 0};
  const Pixel black{0, 0, 0, 255}, grey{128, 128, 128, 255}, red{255, 0, 0, 255};
  struct Case {
    const char* what;
    std::string bytes;
    Int2 size;
    Pixel colour;
  };
  const Case cases[] = {
      {"a huge PNG", crafted::Png(Int2(8192)), Int2(512), black},
      {"a tall PNG", crafted::Png({1000, 8000}), {64, 512}, black},
      {"an interlaced PNG", crafted::Png({1400, 700}, true), {512, 256}, black},
      {"a PNG that fits", crafted::Png({300, 20}), {300, 20}, black},
      {"clear pixels, which lend no colour", codec->EncodePng(halfClear), {512, 1}, {255, 0, 0, 128}},
      {"a JPEG with a fill byte", crafted::Jpeg({4000, 3000}), {512, 384}, grey},
      {"a JPEG that fits", crafted::Jpeg({64, 48}), {64, 48}, grey},
      {"a lossy WebP", WebP(Bitmap(1600, 400, red), "-q 90"), {512, 128}, red},
      {"a lossless WebP", WebP(Bitmap(1600, 400, red), "-lossless"), {512, 128}, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    const auto [picture, held] = DecodeToFit(c.bytes, problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(Int2(picture->width, picture->height), c.size);
    for (const Pixel pixel : {picture->At(0, 0), picture->At(c.size.x - 1, c.size.y - 1)}) {
      EXPECT_NEAR(pixel.r, c.colour.r, 3);
      EXPECT_NEAR(pixel.g, c.colour.g, 3);
      EXPECT_NEAR(pixel.b, c.colour.b, 3);
      EXPECT_NEAR(pixel.a, c.colour.a, 1);
    }
    EXPECT_LT(held, kFewMegabytes);
  }
}

TEST_F(PicturesTest, APictureFromElsewhereThatWouldCostTooMuchIsRefusedWithTheReason) {
  const std::pair<std::string, const char*> cases[] = {
      {crafted::Jpeg(Int2(16000)), "it is 16000 x 16000 pixels, more than 8192 on a side"},
      {crafted::Png({9000, 8}), "it is 9000 x 8 pixels"},
      {crafted::Png(Int2(8192), true), "it is interlaced, and would need 256 MB"},
      {crafted::Jpeg(Int2(8000), true), "it is progressive, and would need 122 MB"},
      {crafted::LosslessWebPHeader(Int2(8192)), "it is lossless, and would need 256 MB"},
      {"<html>", "it is not a PNG, JPEG or WebP picture"},
      {codec->EncodePng(Bitmap(64, 64)).substr(0, 60), "it is a damaged PNG picture"},
      {codec->EncodeJpeg(Bitmap(64, 64), 90).substr(0, 100), "it is a damaged JPEG picture"},
      {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "it is a damaged WebP picture"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    std::string problem;
    const auto [picture, held] = DecodeToFit(bytes, problem);
    EXPECT_FALSE(picture);
    EXPECT_THAT(problem, testing::HasSubstr(reason));
    EXPECT_LT(held, kFewMegabytes);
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

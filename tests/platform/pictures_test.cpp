/*
 * Feeds pictures to the image codec and letters to the typeface, and checks pixels, reasons for
 * refusal and memory. The bytes come from the codec's own encoder, from the command-line tools
 * cwebp and rsvg-convert, and from crafted files. Decode gives a picture or nothing, while
 * DecodeToFit also shrinks to 512 x 512 and says in `problem` why it refused. The memory checks
 * rest on a peak counter that is reset just before each decode.
 */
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
    // Both file names are used again by the next call, so the result is handed back as bytes. The
    // folder is quoted for the shell, but `options` is not, since it may hold several arguments.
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
    // What the test already holds, such as the encoded bytes, is taken off the peak. The min below
    // keeps the unsigned difference from wrapping round: with 10 in use before and a peak of 8,
    // the answer is 0.
    const size_t before = MemoryInUse();
    std::optional<Bitmap> picture = codec->DecodeToFit(bytes, Int2(512), problem);
    return {std::move(picture), PeakMemory() - std::min(before, PeakMemory())};
  }
  static constexpr size_t kFewMegabytes = 5 << 20;

  const std::shared_ptr<ImageCodec> codec = MakeImageCodec();
};

TEST_F(PicturesTest, PicturesComeBackTheRightWayUp) {
  Bitmap picture(33, 32, {255, 0, 0, 255});
  // Row 0 is the bottom row, so the lower 16 rows are blue and the upper 16 stay red.
  std::fill_n(picture.pixels.begin(), 33 * 16, Pixel{0, 0, 255, 255});

  const Bitmap jpeg = codec->Decode(codec->EncodeJpeg(picture, 90)).value();
  // JPEG is lossy, so the colours only have to come close. PNG must return each pixel exactly,
  // even the half-clear one set below.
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
  // The red upper half of the drawing is found at y = 1, which ties the order of rows to an
  // encoder other than the codec's own.
  EXPECT_EQ(drawn.At(0, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(drawn.At(0, 0).a, 0);
}

TEST_F(PicturesTest, WhatIsNoPictureOrFarTooLargeIsRefused) {
  const std::string png = codec->EncodePng(Bitmap(64, 64));
  // Only 9000 pixels in all, so it is the width that is too much and not the area.
  const Bitmap strip(9000, 1);
  // The first 18 bytes of a PNG end inside the width in its header. The first 50 go past the 33
  // bytes of signature and header, so the size is known but the picture is cut off.
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 18), png.substr(0, 50), codec->EncodePng(strip),
        codec->EncodeJpeg(strip, 50), crafted::Jpeg(Int2(16000))}) {
    EXPECT_FALSE(codec->Decode(bytes)) << bytes.size() << " bytes";
  }
}

TEST_F(PicturesTest, APictureFromElsewhereIsShrunkWhileItIsDecoded) {
  Bitmap halfClear(1024, 2, {255, 0, 0, 255});
  // Each second column is clear but blue underneath. Halving the size blends two red and two clear
  // pixels into one, whose alpha is 255 / 2, about 128. The colour must be weighted by alpha to
  // stay red; a plain average would turn it purple.
  for (int x = 1; x < halfClear.width; x += 2) halfClear.At(x, 0) = halfClear.At(x, 1) = {0, 0, 255, 0};
  const Pixel black{0, 0, 0, 255}, grey{128, 128, 128, 255}, red{255, 0, 0, 255};
  struct Case {
    const char* what;
    std::string bytes;
    Int2 size;
    Pixel colour;
  };
  // The longer side becomes 512 and the other follows: 1000 x 8000 shrinks by 512 / 8000 to 64 x
  // 512, and 1600 x 400 by 0.32 to 512 x 128. What fits keeps its size. In the ink pictures 255
  // means no ink, and each channel is multiplied by the last one: (255, 255, 255, 128) gives 255 *
  // 128 / 255 = 128, the grey.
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
      {"a CMYK JPEG", crafted::InkJpeg({600, 300}, {255, 0, 0, 255}, false), {512, 256}, red},
      {"a YCCK JPEG", crafted::InkJpeg({600, 300}, {255, 0, 0, 255}, true), {512, 256}, red},
      {"a JPEG of grey ink", crafted::InkJpeg({64, 48}, {255, 255, 255, 128}, false), {64, 48}, grey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    const auto [picture, held] = DecodeToFit(c.bytes, problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(Int2(picture->width, picture->height), c.size);
    // Opposite corners: the far one shows that decoding reached the other end of the picture.
    for (const Pixel pixel : {picture->At(0, 0), picture->At(c.size.x - 1, c.size.y - 1)}) {
      EXPECT_NEAR(pixel.r, c.colour.r, 3);
      EXPECT_NEAR(pixel.g, c.colour.g, 3);
      EXPECT_NEAR(pixel.b, c.colour.b, 3);
      EXPECT_NEAR(pixel.a, c.colour.a, 1);
    }
    // The huge PNG would take 8192 * 8192 * 4 bytes, or 256 MB, if it were unpacked whole, so it
    // has to be shrunk as its rows arrive.
    EXPECT_LT(held, kFewMegabytes);
  }
}

TEST_F(PicturesTest, APictureFromElsewhereThatWouldCostTooMuchIsRefusedWithTheReason) {
  // The stated needs are rounded up. Interlaced: 8192 * 8192 * 4 bytes are 256 MB. Progressive:
  // 8000 * 8000 grey coefficients of 2 bytes are just over 122 MB, told as 123. Lossless: 32 rows
  // of 8192 * 4 bytes add 1 MB to 256.
  const std::pair<std::string, const char*> cases[] = {
      {crafted::Jpeg(Int2(16000)), "it is 16000 x 16000 pixels, more than 8192 on a side"},
      {crafted::Png({9000, 8}), "it is 9000 x 8 pixels"},
      {crafted::Png(Int2(8192), true), "it is interlaced, and would need 256 MB"},
      {crafted::Jpeg(Int2(8000), true), "it is progressive, and would need 123 MB"},
      {crafted::LosslessWebPHeader(Int2(8192)), "it is lossless, and would need 257 MB"},
      {crafted::TwoComponentJpeg(Int2(16)), "it is a JPEG picture of a colour kind that is not shown"},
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

TEST_F(PicturesTest, APictureOfRepeatedScansIsLeftOutWithTheReason) {
  // At two bytes a coefficient these need 8 MB and 24.5 MB, within the 32 MB allowed, so it must
  // be the number of scans that refuses them.
  for (const auto& [size, scans] : {std::pair{2048, 10'000}, {3584, 1000}}) {
    SCOPED_TRACE(scans);
    const std::string bytes = crafted::JpegWithScans(Int2(size), scans);
    std::string problem;
    const auto start = std::chrono::steady_clock::now();
    const auto [picture, held] = DecodeToFit(bytes, problem);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(picture);
    EXPECT_THAT(problem, testing::HasSubstr("it has more than 100 scans"));
    // Only the coefficients, which the rule allows.
    EXPECT_LT(held, ImageCodec::kWorkingBytes);
    // The time goes into the test report and is not checked, since it depends on the machine.
    RecordProperty(fmt::format("seconds_for_{}_scans", scans), fmt::format("{:.2f}", taken.count()));
  }
}

TEST_F(PicturesTest, EachLimitHoldsOnBothSides) {
  const Pixel black{0, 0, 0, 255};
  // Alpha that shades across, which libwebp decodes the most dearly, even in a lossy picture.
  const auto shaded = [](Int2 size) {
    Bitmap picture(size.x, size.y, {255, 0, 0, 255});
    for (int y = 0; y < size.y; ++y) {
      // The quotient stays below 255, so it fits a byte: in a picture of 2048 x 4064 the last
      // pixel gets 6110 * 255 / 6112 = 254.
      for (int x = 0; x < size.x; ++x) picture.At(x, y).a = uint8_t((x + y) * 255 / (size.x + size.y));
    }
    return picture;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  ///< none when it is shown
  };
  // Cases come in pairs, the last size that is shown and the first that is refused. Lossless: 2048
  // * (4064 + 32) * 4 bytes are exactly 32 MB. Transparent: 2048 * (2709 + 32) * 4 + 2048 * 2709 *
  // 2 = 33,550,336, which is 4096 bytes under the limit, and one row more adds 12,288.
  const Case cases[] = {
      {"a PNG of 8192", crafted::Png({8192, 1}), nullptr},
      {"a PNG of 8193", crafted::Png({8193, 1}), "it is 8193 x 1 pixels, more than 8192 on a side"},
      {"a JPEG of 8192", crafted::Jpeg({8, 8192}), nullptr},
      {"a JPEG of 8193", crafted::Jpeg({8, 8193}), "it is 8 x 8193 pixels, more than 8192 on a side"},
      {"a WebP of 8192", WebP(Bitmap(8192, 1, black), "-lossless"), nullptr},
      {"a WebP of 8193", WebP(Bitmap(8193, 1, black), "-lossless"),
       "it is 8193 x 1 pixels, more than 8192 on a side"},
      // Exactly 32 MB of pixels, and a row more.
      {"an interlaced PNG of 32 MB", crafted::Png({2048, 4096}, true), nullptr},
      {"an interlaced PNG past 32 MB", crafted::Png({2048, 4097}, true),
       "it is interlaced, and would need 33 MB"},
      // Exactly 32 MB of coefficients in grey, and a row of blocks more.
      {"a progressive JPEG of 32 MB", crafted::JpegWithScans(Int2(4096), 1), nullptr},
      {"a progressive JPEG past 32 MB", crafted::JpegWithScans({4096, 4097}, 1),
       "it is progressive, and would need 33 MB"},
      // Four bytes a pixel and 32 rows, and for alpha two bytes a pixel more.
      {"a lossless WebP within 32 MB", WebP(shaded({2048, 4064}), "-lossless -z 0"), nullptr},
      {"a lossless WebP past 32 MB", WebP(shaded({2048, 4065}), "-lossless -z 0"),
       "it is lossless, and would need 33 MB"},
      {"a transparent WebP within 32 MB", WebP(shaded({2048, 2709}), "-q 80"), nullptr},
      {"a transparent WebP past 32 MB", WebP(shaded({2048, 2710}), "-q 80"),
       "it is transparent, and would need 33 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    const auto [picture, held] = DecodeToFit(c.bytes, problem);
    EXPECT_EQ(picture.has_value(), !c.reason) << problem;
    if (c.reason) {
      EXPECT_THAT(problem, testing::HasSubstr(c.reason));
    }
    // A refused picture must be turned away before the decoder takes its working memory. A shown
    // one may use all of that, and the few megabytes for the result on top.
    EXPECT_LT(held, c.reason ? kFewMegabytes : ImageCodec::kWorkingBytes + kFewMegabytes);
  }
}

TEST_F(PicturesTest, APngChunkCostsNoMoreThanItsBytes) {
  // Text and colour profiles, which the game never reads, that would unpack to 64 MB.
  const std::string packed = crafted::Deflated(std::string(64 << 20, 'a'));
  struct Case {
    const char* what;
    std::string bytes;
    bool shown;
  };
  // The first five announce a length that their bytes do not fill, so they are refused as damaged,
  // without memory being set aside for the length. The last two are complete and merely skipped.
  // Their length of 7 is given because a zero byte ends the keyword and another names the
  // compression method; a plain literal would stop at the first.
  const Case cases[] = {
      {"text of 2 GB", crafted::PngWithChunk("tEXt", "Title", 0x7fff'ffff), false},
      {"packed text of 1 GB", crafted::PngWithChunk("zTXt", "Title", 1 << 30), false},
      {"a palette of 100 MB", crafted::PngWithChunk("sPLT", std::string(800, 'p'), 100 << 20), false},
      {"a chunk the game does not know", crafted::PngWithChunk("teST", "", 1 << 30), false},
      {"a picture chunk of 1 GB", crafted::PngWithChunk("IDAT", "", 1 << 30), false},
      {"packed text", crafted::PngWithChunk("zTXt", std::string("Title\0\0", 7) + packed), true},
      {"a packed colour profile", crafted::PngWithChunk("iCCP", std::string("Print\0\0", 7) + packed), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    const auto [picture, held] = DecodeToFit(c.bytes, problem);
    EXPECT_EQ(picture.has_value(), c.shown) << problem;
    if (!c.shown) {
      EXPECT_THAT(problem, testing::HasSubstr("it is a damaged PNG picture"));
    }
    EXPECT_LT(held, kFewMegabytes);
  }
}

TEST_F(PicturesTest, LettersStandOnTheBaselineAndAreKerned) {
  const auto typeface = MakeTypeface("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
  for (const char32_t letter : std::u32string_view(U"HxÄÉßñ")) {
    // The offset runs upwards from the baseline to the lower edge of the letter, so letters that
    // stand on the line have about 0, accents above or not.
    EXPECT_NEAR(typeface->Draw(letter).value().offset.y, 0, 2) << int(letter);
  }
  const Typeface::Glyph capital = typeface->Draw('H').value(), hook = typeface->Draw('j').value();
  EXPECT_NEAR(capital.coverage.height, 0.7 * Typeface::kEmPixels, 3);
  // Equal margins on both sides: with a margin of 8 and a width of 60, the pen moves on by 76.
  EXPECT_NEAR(2 * capital.offset.x + capital.coverage.width, capital.advance, 3);
  EXPECT_LT(hook.offset.y, -15);
  // A space draws nothing but still has to move the pen.
  EXPECT_TRUE(typeface->Draw(' ').value().coverage.IsEmpty());
  EXPECT_GT(typeface->Draw(' ').value().advance, 20);
  // A letter that the font lacks gives nothing, not a box in its place.
  EXPECT_FALSE(typeface->Draw(U'猫'));
  EXPECT_LT(typeface->Kerning('A', 'V'), -8);
  EXPECT_NEAR(typeface->Kerning('n', 'n'), 0, 2);

  // A missing file still gives a typeface, only one without letters, and two tries at drawing log
  // the loss once.
  const auto missing = MakeTypeface(folder / "none.ttf");
  EXPECT_FALSE(missing->Draw('a') || missing->Draw('b'));
  EXPECT_EQ(LinesWith("none.ttf is missing"), 1);
}

}  // namespace
}  // namespace pelora

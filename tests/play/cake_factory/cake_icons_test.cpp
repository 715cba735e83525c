// Runs the program pelora-cake-icons itself.
#include <fstream>
#include <set>

#include "platform/platform.h"
#include "support/pixels.h"
#include "support/play.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

class CakeIcons : public PlayTest {
 protected:
  // Finds the tool beside the running test program and answers its exit status. The data directory
  // must exist first, because the shell opens the messages file in it before the tool starts. Each
  // run overwrites the messages of the one before.
  int RunTool(std::string_view arguments) {
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("pelora-cake-icons");
    fs::create_directories(options.dataDir);
    const std::string command = fmt::format("'{}' --data-dir '{}' --pixels 64 {} 2>'{}'", program.string(),
                                            options.dataDir.string(), arguments, messages.string());
    return WEXITSTATUS(std::system(command.c_str()));
  }

  // A file that cannot be opened reads as an empty string.
  static std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  Bitmap Picture(const std::string& name) {
    return MakeImageCodec()->Decode(Contents(folder / (name + ".png"))).value();
  }

  // Both paths are fixed when the fixture is built, so a later change of options.dataDir would not
  // move them.
  const fs::path folder = options.dataDir / "Resources/Images/CakeIcons";
  const fs::path messages = options.dataDir / "messages";
};

TEST_F(CakeIcons, EachOfTheFirstSixDecorationsGetsAnIconOfItsOwn) {
  ASSERT_EQ(RunTool(""), 0);
  std::set<std::string> different;
  // Whole files are compared, and two equal icons would count once.
  for (const auto& file : fs::directory_iterator(folder)) different.insert(Contents(file));
  EXPECT_EQ(different.size(), 6u);

  // Nothing of the decorations before it is left in the last.
  const Bitmap afterOthers = Picture("Decoration_5");
  // With the folder gone, the picture can only come from the second run, which begins at
  // STRAWBERRY.
  fs::remove_all(folder);
  ASSERT_EQ(RunTool("--from STRAWBERRY"), 0);
  EXPECT_EQ(Picture("Decoration_5").pixels, afterOthers.pixels);
}

TEST_F(CakeIcons, OneCakeIsNamedAfterItsIdsAndTheSheetHoldsSixtyFour) {
  ASSERT_EQ(RunTool("--cake CARROT VANILLA CHOCOLATE STARS BEAR"), 0);
  EXPECT_GT(CountNear(Picture("CARROT_VANILLA_CHOCOLATE_STARS_BEAR"), Color::Hex(0x7a4533)), 50);

  ASSERT_EQ(RunTool("--sheet"), 0);
  const Bitmap sheet = Picture("cakeSpriteSheet");
  ASSERT_EQ(Int2(sheet.width, sheet.height), Int2(8 * 64));
  std::vector<Pixel> previous;
  for (int k = 0; k < 64; ++k) {
    // Tiles run down the columns: tile 10 has column 1 and row 2, and so begins at x 64 and y 128.
    const Bitmap tile = sheet.Cropped(Int2(k / 8, k % 8) * 64, Int2(64));
    EXPECT_EQ(tile.At(32, 24).a, 255) << k;
    EXPECT_EQ(tile.At(0, 63).a, 0) << k;
    // Compares each tile with the one before it, not with all the others.
    EXPECT_NE(std::exchange(previous, tile.pixels), tile.pixels) << k;
  }
}

TEST_F(CakeIcons, AFailureGivesAMessageAndAFailingStatus) {
  // A directory of that name makes the write fail. The tool must stop there with status 1, while
  // an unknown id below gives status 2.
  fs::create_directories(folder / "Decoration_1.png");
  EXPECT_EQ(RunTool(""), 1);
  EXPECT_NE(Contents(messages).find("Decoration_1.png cannot be written"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "Decoration_2.png"));

  EXPECT_EQ(RunTool("--cake CARROT MUD IRIS STARS BEAR"), 2);
  EXPECT_NE(Contents(messages).find("MUD is not one of CREAM, VANILLA"), std::string::npos);
}

}  // namespace
}  // namespace pelora

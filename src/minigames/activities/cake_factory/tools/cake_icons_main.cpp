// pelora-cake-icons: writes pictures of cakes, without a window.
#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "minigames/activities/cake_factory/tools/cake_image_creator.h"

namespace pelora {
namespace {

// Chooses one of three jobs: a non-empty `cake` comes first, then `sheet`, and otherwise the
// decorations from `from` to `to`.
struct Order {
  int pixels = 256;
  std::string from = "DONUT_1", to = "STRAWBERRY";
  bool sheet = false;
  std::vector<std::string> cake;
};

// The position also serves as an index into the loaded list, because loading insists that entry i
// has the id i. CHOCOLATE as a sponge gives 1.
template <class Id>
int PositionOf(const std::string& name) {
  if (const auto id = MemberNamed<Id>(name)) return int(*id);
  throw std::invalid_argument(fmt::format("{} is not one of {}", name, fmt::join(NamesOf<Id>(), ", ")));
}

Routine Draw(CakeImageCreator& creator, const Order& order) {
  const std::vector<std::string>& ids = order.cake;
  if (!ids.empty()) {
    // The command line accepts exactly five names for `--cake`, so the indices up to 4 exist.
    creator.SetChanges(PositionOf<BiscuitID>(ids[0]), PositionOf<CreamID>(ids[1]),
                       PositionOf<CoverID>(ids[2]), PositionOf<ToppingID>(ids[3]),
                       PositionOf<DecorationID>(ids[4]));
    // The new dress reaches the target when the frame is drawn. Saving before that would write the
    // previous picture.
    co_await EndOfFrame();
    creator.SaveImage();
  } else if (order.sheet) {
    co_await creator.CreateSpriteSheet();
  } else {
    // By default this runs from DONUT_1, 0, to STRAWBERRY, 5, and so writes six pictures.
    creator.minDecorationID = DecorationID(PositionOf<DecorationID>(order.from));
    creator.maxDecorationID = DecorationID(PositionOf<DecorationID>(order.to));
    if (creator.minDecorationID > creator.maxDecorationID)
      throw std::invalid_argument("--from is after --to");
    // The plain cake under every decoration. The decoration 0 given here is replaced as soon as
    // the first icon is made.
    creator.SetChanges(0, 0, int(CoverID::STRAWBERRY), int(ToppingID::CREAM), 0);
    co_await creator.CreateDecorationIcons();
  }
}

/// The engine would log a routine's failure and carry on.
Routine Keeping(std::exception_ptr& failure, Routine work) {
  try {
    co_await work;
  } catch (...) {
    // Stored so that `Run` can throw it again outside the routine, where `main` turns it into an
    // exit status.
    failure = std::current_exception();
  }
}

void Run(const DriverOptions& options, const Order& order) {
  Driver driver(options);
  Ref<CakeImageCreator> creator;
  // Runs while the scene loads and fills in `creator`, so `creator` may be used only after the
  // loop below.
  Scenes::Register("CakeIcons", [&](Object& scene) { creator = AddCakeImageCreator(scene, order.pixels); });
  for (const auto load = Scenes::Load("CakeIcons"); !load->isDone;) driver.Frame();

  std::exception_ptr failure;
  // The routine refers to `failure` and `order`. Both outlive it, because this function drives
  // frames until the work has ended.
  const RoutineHandle work = creator->StartRoutine(Keeping(failure, Draw(*creator, order)));
  while (work.IsRunning()) driver.Frame();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace
}  // namespace pelora

int main(int argc, char** argv) try {
  CLI::App app(
      "Writes pictures of cakes to Resources/Images/CakeIcons in the data folder: by default, one for each "
      "decoration",
      "pelora-cake-icons");
  pelora::DriverOptions options;
  options.start = false;
  pelora::Order order;
  app.add_option("--data-dir", options.dataDir, "The data folder")->type_name("DIR");
  app.add_option("--pixels", order.pixels, "The side of one picture")->check(CLI::Range(16, 1024));
  app.add_option("--from", order.from, "The first decoration")->capture_default_str();
  app.add_option("--to", order.to, "The last decoration")->capture_default_str();
  auto* sheet = app.add_flag("--sheet", order.sheet, "Instead, a sheet of 8 by 8 random cakes");
  app.add_option("--seed", options.seed, "Of the sheet's random cakes");
  app.add_option("--cake", order.cake, "Instead, one cake: SPONGE CREAM ICING TOPPING DECORATION")
      ->expected(5)
      ->excludes(sheet);
  if (const auto status = pelora::ParseCommandLine(app, argc, argv)) return *status;

  pelora::Run(options, order);
  return 0;
} catch (const std::invalid_argument& mistake) {
  // A bad name or range arrives here as `invalid_argument` and exits with the status that `Refuse`
  // gives. Other failures exit with 1.
  return pelora::Refuse(mistake.what());
} catch (const std::exception& failure) {
  pelora::Refuse(failure.what());
  return 1;
}

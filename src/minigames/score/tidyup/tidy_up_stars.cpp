/*
 * Flies one star image per earned star to the counter while its number counts up. AddCoins starts
 * the count and the flights together, and each landing restarts the pulse that Awake prepared.
 */
#include "minigames/score/tidyup/tidy_up_stars.h"

#include "minigames/score/tidyup/tidy_up_game_controller.h"
#include "widgets/panels.h"

namespace pelora {

void TidyUpStars::Awake() {
  if (!Instance) Instance = this;
  // Built once and kept paused. Without SetAutoKill(false) it would be gone after its first run,
  // and later stars could not restart it.
  pulse = Tweens::NewSequence(*this)
              .Append(Tweens::Scale(icon->object, 1.25f, 0.25f))
              .Append(Tweens::Scale(icon->object, 1, 0.25f))
              .SetAutoKill(false)
              .Pause();
}

void TidyUpStars::UpdateCoinsText(int coinsToAdd) {
  TidyUpGameController& game = *TidyUpGameController::instance;
  const int total = game.CurrentStars();
  // The total already includes the new stars: with 12 in all and 3 added, the text runs from 9 to
  // 12.
  Tweens::Value(*this, float(total - coinsToAdd), float(total), 1,
                [this](float shown) { coinsText->text = std::to_string(std::lround(shown)); });
  game.Play(game.starAnimSound, true);
}

void TidyUpStars::AddCoins(int amount, Vec3 from) {
  UpdateCoinsText(amount);
  const std::vector<Vec3> path{from, from + Vec3(0.25f, 1, 0), icon->object.Position()};
  // Starts are 0.25 s apart, so three stars land at 0.5, 0.75 and 1 s.
  for (int i = 0; i < amount; ++i) {
    Object& star =
        AddDecoration(*starContainer, "FlyingStar", icon->sprite->name, icon->object.Size()).object;
    star.SetPosition(from);
    // Out of sight while it waits its turn, so that it does not hide the toys that come forward.
    Tweens::Path(star.Hidden(), path, 0.5f, PathType::CatmullRom)
        .SetDelay(0.25f * float(i))
        .SetEase(Ease::InQuad)
        .OnStart([&star] { star.SetActive(true); })
        .OnComplete([&star, pulse = pulse] {
          pulse.Restart();
          star.Destroy();
        });
  }
}

}  // namespace pelora

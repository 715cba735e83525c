/*
 * Keeps the café's counters in step with the game manager: each subscribes in Start and rewrites
 * its label when its event comes, so the manager's Instance must exist by then. Coins also go the
 * other way, as AddCoins pays them into the manager one by one. The pivot at the end fits the
 * layout to the screen's shape.
 */
#include "minigames/score/cupcakes/counters.h"

#include "frame/audio_manager.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "widgets/panels.h"

namespace pelora::cupcakes {

void CCCoins::Start() {
  CCGameManager::Instance->OnCoinsUpdated.Add(*this, [this](int coins) { UpdateCoins(coins); });
}

void CCCoins::AddCoins(int amount, Vec3 from) {
  // The coin rises a little to the right before it heads for the icon, whose place is read once,
  // at the call.
  const std::vector<Vec3> path{from + Vec3(0.25f, 1, 0), icon->object.Position()};
  for (int i = 0; i < amount; ++i) {
    Object& coin = AddDecoration(*fxs, "FlyingCoin", icon->sprite->name, icon->object.Size()).object;
    coin.SetPosition(from);
    Tweens::Path(coin, path, 0.5f, PathType::CatmullRom)
        .SetEase(Ease::InQuad)
        .SetDelay(float(i) * 0.25f)
        .OnComplete([this, &coin] {
          pulse.Restart(icon->object);
          // Adds to the total as it is on landing, so that coins from overlapping calls all count.
          CCGameManager::Instance->SetCoins(CCGameManager::Instance->Coins() + 1);
          coin.Destroy();
        });
  }
}

void CCCoins::UpdateCoins(int coins) {
  label->text = std::to_string(coins);
  AudioManager::PlaySound(SoundID::BOX_STARS_TOUCH);
}

void CCCustumersLeft::Start() {
  CCGameManager::Instance->OnCustomerOrder.Add(*this, [this](int left) { UpdateCustomers(left); });
}

void CCCustumersLeft::UpdateCustomers(int left) {
  // A negative count leaves the last number standing.
  if (left >= 0) label->text = std::to_string(left);
}

void CCServed::Start() {
  CCGameManager::Instance->OnServedUpdated.Add(*this,
                                               [this](int served, int goal) { UpdateServed(served, goal); });
}

void CCServed::UpdateServed(int served, int goal) {
  // Customers served beyond the goal change nothing, so the bar stays full and the endless shine
  // is not started twice.
  if (served > goal) return;
  if (served == goal) {
    shine->object.SetActive(true);
    label->object.SetActive(false);
    Tweens::Fade(*shine, 0.75f, 0.75f).SetLoops(-1, LoopType::Yoyo);
    AudioManager::PlaySound(SoundID::TARGET_SUCCESS);
  }
  // The test for 0 avoids dividing when the goal is 0 as well; 3 of 4 fills 0.75.
  bar->fillAmount = served == 0 ? 0 : float(served) / float(goal);
  label->text = fmt::format("{}/{}", served, goal);
}

void CCGamePivot::SetOffset() {
  const float aspect = canvas->camera->Aspect();
  const bool tall = aspect < 0.5f;
  const bool wide = aspect > 0.7f;
  if (tall) canvas->matchWidthOrHeight = 0;
  // An aspect of 0.45 moves the pivot up by 50, one of 0.75 down by 50, and one between the limits
  // not at all. The shift adds to the present position, so each further call would move it again.
  if (tall || wide) gamePivot->At(0, gamePivot->localPosition.y + (tall ? 50 : -50));
  // Comes before the next line, which reads a world position that depends on how the canvas is
  // fitted.
  canvas->Fit();
  customersWorldPivot->SetPosition({0, customersCanvasPivot->Position().y - (tall ? 0.5f : 0), 100});
}

}  // namespace pelora::cupcakes

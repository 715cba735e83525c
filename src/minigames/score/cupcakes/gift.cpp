/*
 * Shows the gift that a won level has left and clears its saved flag once the animation has run to
 * its end.
 */
#include "minigames/score/cupcakes/gift.h"

#include "engine/tween/tween.h"
#include "frame/audio_manager.h"
#include "frame/save_manager.h"

namespace pelora::cupcakes {

void CCGift::SetGift(const CCGiftData& data) {
  // Amounts other than 1 and 2 need hasText, or no layout is shown.
  objects[0]->SetActive(!data.hasText && data.amount == 1);
  objects[1]->SetActive(!data.hasText && data.amount == 2);
  objects[2]->SetActive(data.hasText);
  for (const auto& image : images) {
    image->sprite = data.sprite;
    image->object.SetActive(data.sprite != nullptr);
  }
  amountText->text = fmt::format("X{}", data.amount);
  OpenGift();
}

void CCGift::OpenGift() {
  bg->color = kClear;
  bg->object.SetActive(true);
  object.SetActive(true);
  // The Open clip starts at 1.5 s and ends at 5.2 s. The backdrop has faded by 5.25 s, and the
  // extra 0.5 s hides everything at 5.75 s.
  Tweens::NewSequence(*this)
      .Insert(1.5f, Tweens::Fade(*bg, 1, 0.5f))
      .InsertCallback(1.5f,
                      [this] {
                        animator->SetTrigger("open");
                        AudioManager::PlaySound(SoundID::UI_REWARD_PANEL_SHOW);
                      })
      .Insert(5, Tweens::Fade(*bg, 0, 0.25f))
      .AppendInterval(0.5f)
      .OnComplete([this] {
        bg->object.SetActive(false);
        object.SetActive(false);
        SaveManager::SetData(BOOL_Data::CUPCAKES_HAS_GIFT, false);
      });
}

}  // namespace pelora::cupcakes

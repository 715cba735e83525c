/*
 * Flies a chain's points from the board to a label. Play hides the old characters and starts Fly,
 * which waits briefly, has CreateText lay out the cheer word and the digits, then scales the group
 * up and sends it shrinking to its target. The layout has to come before the start position is
 * clamped, since the clamp uses the cheer word chosen there. The sequence's kill handler ends the
 * flight: it hides the group, tells the caller and clears isRunning.
 */
#include "minigames/score/pomplu/pomplu_score_text.h"

#include "engine/tween/tween.h"
#include "minigames/score/pomplu/pomplu_counters.h"

namespace pelora {

void PompluScoreText::Play(Vec3 startPos, Vec3 endPos, int numberOfElementsConcatened, int score,
                           float cameraHorizontalimit, Callback<> onComplete) {
  // An earlier flight is ended before isRunning is set, because its kill handler clears that flag.
  Tweens::Kill(InstanceId());
  startPos.z = endPos.z = -5;
  startPos.y += 2.8f * verticalOffset;
  for (const auto& digit : numberSpriteRenderers) digit->object.SetActive(false);
  for (const auto& outline : outlineSpriteRenderers) outline->object.SetActive(false);
  isRunning = true;
  StartRoutine(Fly(startPos, endPos, numberOfElementsConcatened, score, cameraHorizontalimit, onComplete));
}

Routine PompluScoreText::Fly(Vec3 startPos, Vec3 endPos, int chainLength, int score, float limit,
                             Callback<> onComplete) {
  co_await Seconds(0.2f);
  CreateText(chainLength, score);
  // Keeps the whole cheer word in view. With a limit of 10 and a half width of 7, reach is 3, so a
  // start at x = 5 moves to 3. A word wider than the view gives a reach of 0 and starts in the
  // middle.
  const float reach = std::max(limit - GetCheerSentenceWidth(), 0.0f);
  startPos.x = std::clamp(startPos.x, -reach, reach);

  object.Scaled(0).SetPosition(startPos);
  Tweens::NewSequence(*this)
      .Append(Tweens::MoveY(object, startPos.y + verticalOffset, 0.6f))
      .Join(Tweens::Scale(object, 1, 0.5f).SetEase(Ease::OutBack))
      .Append(Tweens::Move(object, endPos, 0.36f))
      .Join(Tweens::Scale(object, 0, 0.36f))
      .SetId(InstanceId())
      .OnKill([this, onComplete] {
        object.Scaled(0);
        onComplete();
        isRunning = false;
      });
}

float PompluScoreText::GetCheerSentenceWidth() const {
  constexpr float kWidths[] = {5, 8, 7, 9};
  return kWidths[size_t(cheerTextID)] * horizontalOffset;
}

void PompluScoreText::CreateText(int chainLength, int score) {
  using enum CheerTextID;
  cheerTextID = chainLength < 4   ? GREAT
                : chainLength < 6 ? WELL_DONE
                : chainLength < 9 ? WONDERFUL
                                  : EXCELLENT;
  cheerSpriteRenderer->sprite = cheerSentences[size_t(cheerTextID)];
  cheerSpriteRenderer->object.At(0, verticalOffset / 2).SetActive(true);

  const std::string text = PompluScore::GetCommaFormattedText(std::to_string(score));
  std::vector<float> advances;
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Checked access: a text with more characters than there are renderers throws here. A score of
    // 1234 becomes "1,234" and needs five.
    numberSpriteRenderers.at(i)->sprite = styles[size_t(cheerTextID)].Of(text[i]);
    outlineSpriteRenderers.at(i)->sprite = styles[size_t(OUTLINE)].Of(text[i]);
    const float own = numberSpriteRenderers[i]->LocalBounds().Size().x;
    advances.push_back(text[i] == ',' ? own * commaMultiplier : own);
    width += text[i] == ',' ? own * 0.4f : own;
  }

  float x = -width / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    // Neighbouring centres lie half of each one's advance apart: advances of 1 and 0.5 put the
    // second 0.75 to the right of the first.
    if (i > 0) x += (advances[i - 1] + advances[i]) / 2;
    numberSpriteRenderers[i]->object.At(x, -verticalOffset / 2).SetActive(true);
    outlineSpriteRenderers[i]->object.At(x, -verticalOffset / 2).SetActive(true);
  }
}

}  // namespace pelora

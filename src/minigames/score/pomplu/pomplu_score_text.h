// A chain's points under a cheer word: they rise from the chain's end and fly into the score label.
#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"

namespace pelora {

class PompluScoreText : public Component {
 public:
  enum class CheerTextID { GREAT, WELL_DONE, WONDERFUL, EXCELLENT, OUTLINE };

  struct DigitStyle {
    std::array<SpritePtr, 10> numbers;
    SpritePtr comma;

    const SpritePtr& Of(char character) const { return character == ',' ? comma : numbers[character - '0']; }
  };

  Ref<SpriteRenderer> cheerSpriteRenderer;
  /// One of each for every character, from the left.
  std::vector<Ref<SpriteRenderer>> numberSpriteRenderers, outlineSpriteRenderers;
  /// Both by `CheerTextID`.
  std::array<SpritePtr, 4> cheerSentences;
  std::array<DigitStyle, 5> styles;
  /// The unit of a cheer word's width, and the step between the lines.
  float horizontalOffset = 1, verticalOffset = 1;
  float commaMultiplier = 0.5f;

  /// `onComplete` runs on arrival, or when the flight is cut short.
  void Play(Vec3 startPos, Vec3 endPos, int numberOfElementsConcatened, int score, float cameraHorizontalimit,
            Callback<> onComplete);
  bool IsRunning() const { return isRunning; }

  const auto& GetSpriteList(CheerTextID style) const { return styles[size_t(style)].numbers; }
  const SpritePtr& GetCommaSprite(CheerTextID style) const { return styles[size_t(style)].comma; }
  /// From its middle to either end.
  float GetCheerSentenceWidth() const;

 private:
  Routine Fly(Vec3 startPos, Vec3 endPos, int chainLength, int score, float limit, Callback<> onComplete);
  void CreateText(int chainLength, int score);

  CheerTextID cheerTextID = CheerTextID::GREAT;
  bool isRunning = false;
};

}  // namespace pelora

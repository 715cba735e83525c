// Pomplu, the chain game: drag over three or more tokens of a kind, and they pop. A game lasts a minute.
#pragma once

#include "engine/tween/tween.h"
#include "minigames/score/pomplu/pomplu_bonuses.h"
#include "minigames/score/pomplu/pomplu_counters.h"
#include "minigames/score/pomplu/pomplu_score_text.h"
#include "minigames/score/pomplu/pomplu_settings.h"
#include "minigames/score/pomplu/pomplu_timer.h"
#include "minigames/score/pomplu/pomplu_token_changer.h"

namespace pelora {

class PompluController : public Component {
 public:
  using Tokens = std::vector<Ref<PompluToken>>;
  enum class EffectType { Pop, Burst };

  static constexpr int amountOfDifferentTokensInScreen = 5;
  static constexpr int numberOfElementsToDoACombo = 3;
  static constexpr int kGameSeconds = 60, kTokensOnBoard = 45;

  /// The pool: the tokens that are not on the board.
  Tokens allTokens;
  std::vector<TokenInfo> tokenInfoList;
  float spawningLineHeight = 0;
  float maxDistanceBetweenNodes = 10;
  Ref<BoxCollider2D> leftCollider, rightCollider;
  Ref<LineRenderer> lineRenderer;
  /// The chain's length.
  Ref<Text> txt_pompluTokenMovements;

  Ref<PompluTimer> timer;
  Ref<PompluScore> score;
  Ref<PompluCoins> coins;
  Ref<PompluTokenChanger> tokenChanger;
  Ref<Object> trCoinsIcon;
  /// Points at the shuffle button.
  Ref<Renderer> tutoHand;

  /// By `EffectType`.
  std::vector<Ref<ParticleSystem>> particleSystemFirstType, particleSystemSecondType;
  std::vector<Ref<PompluScoreText>> scoreText;
  std::vector<Ref<PompluShootingStar>> shootingStars;
  std::vector<Ref<PompluExtraTime>> extraTime;

  void Shuffle();
  /// Pays the coins and goes back to the garden, without the reward screen.
  void Exit();
  /// For whatever covers the board. A chain that is being built is dropped.
  void Activate() { isCovered = false; }
  void Deactivate();
  /// Ends the game without paying; there is no way back.
  void Stop();

  TokenID GetFirstTokenID() const { return listTokensToSpawn.front(); }
  SpritePtr GetNextSprite() const { return tokenInfoList[(nextIconID + 1) % kTokenKinds].tokenSprite; }
  void UpdateTokenThatYouCantMatch() { tokenIDThatCouldntMatch = GetFirstTokenID(); }

  /// Drops that many tokens in, one a frame, as far as the pool lasts.
  void Spawn(int amount);
  /// Draws the chain's line through these points.
  void SetLineRenderer(std::vector<Vec3> positions) { lineRenderer->points = std::move(positions); }

  /// The link rule.
  bool HaveTheRequisites(const PompluToken& a, const PompluToken& b) const;
  static bool AreThereBetweenPomplus(const PompluToken& a, const PompluToken& b);
  /// `start`, then the free tokens that links lead to from it, nearest first.
  Tokens GetPossibleConnections(PompluToken& start) const;
  bool AreSleeping(TokenID kind) const;
  static int CalculateScoreByAmountOfConnections(int length);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool InputAllowed() const { return !isCovered && !isPopping && !isLoadingScene; }
  Routine Begin();
  void EndGame();
  void PayCoins();
  static void CallAddExperience();

  // The board.
  void BuildSpawnGrid();
  Routine SpawnProcess();
  void SpawnToken(int spawnPoint);
  void Pop(PompluToken& token);
  void ReturnToPool(PompluToken& token);
  void DissapearFirstElementOfSpawnList();
  Routine Retire(Tokens leaving);
  void PlayParticleSystem(EffectType type, Vec3 position);

  // The chain.
  PompluToken& LastElementSelected() const { return *tokenSelected.back(); }
  TokenID CurrentTokenID() const { return tokenSelected.front()->tokenID; }
  void Pressed();
  void Link(PompluToken& token);
  void UnlinkLast();
  void Release();
  void DropChain();
  void ClearChainMarks();
  void FindPossibleConnections(PompluToken& start);
  void UpdateLineRenderer();
  void SelectComboNumber();
  /// Moves a point sideways until something of that half-width fits into the view.
  Vec3 KeptInView(Vec3 position, float halfWidth) const;

  // The payout.
  void PayOut();
  void ComboNumberAnimation();
  Routine MakeBallsDissapear();

  // The hint.
  void CountIdleTime();
  Routine FindMatchCoroutine();
  Routine PlaySounds();
  void ShowShuffleHand();
  void CancelHint();

  /// Those on the board, by kind.
  std::array<Tokens, kTokenKinds> tokens;
  /// The kinds in play, oldest first, and the newest of them.
  std::vector<TokenID> listTokensToSpawn;
  int nextIconID = amountOfDifferentTokensInScreen - 1;
  TokenID tokenIDThatCouldntMatch = TokenID(amountOfDifferentTokensInScreen);
  std::vector<Vec3> spawnPoints;
  int tokensToSpawn = 0;
  RoutineHandle spawningProcess;
  std::vector<Ref<Body2D>> rigidbodies;
  float cameraHorizontalExtents = 0;

  /// The chain, in the order in which it was built.
  Tokens tokenSelected;
  Tween scoreMovement;

  float counterToSuggestCombo = 0;
  Tokens possibleMatch;
  RoutineHandle hintSearch, hintSounds;
  Tween shuffleHand;

  bool isCovered = false, isPopping = false, isLoadingScene = false;
};

}  // namespace pelora

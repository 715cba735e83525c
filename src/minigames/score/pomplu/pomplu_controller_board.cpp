// Tokens coming, going and being shaken.
#include "engine/core/random.h"
#include "frame/audio_manager.h"
#include "minigames/score/pomplu/pomplu_controller.h"
#include "minigames/score/pomplu/pomplu_pools.h"

namespace pelora {

// Rows of m and of m - 1 points take turns, until every token has a point.
void PompluController::BuildSpawnGrid() {
  const float diameter = 2 * allTokens.front()->GetRadius();
  const float spawningLineWidth = 2 * (cameraHorizontalExtents - diameter);
  const int perRow = std::max(int(spawningLineWidth / diameter), 2);
  const float step = spawningLineWidth / float(perRow - 1);
  for (int row = 0; spawnPoints.size() < allTokens.size(); ++row) {
    const int odd = row % 2;
    const Vec3 first(odd * diameter - spawningLineWidth / 2, spawningLineHeight + 1.2f * diameter * row, 0);
    for (int i = 0; i < perRow - odd; ++i) spawnPoints.push_back(first + Vec3(step * i, 0, 0));
  }
}

void PompluController::Spawn(int amount) {
  spawningProcess.Stop();
  tokensToSpawn += amount;
  spawningProcess = StartRoutine(SpawnProcess());
}

Routine PompluController::SpawnProcess() {
  for (int i = 0; i < tokensToSpawn; ++i) {
    // After a restart the requests can add up to more than there are points.
    SpawnToken(i % int(spawnPoints.size()));
    co_await NextFrame();
  }
  tokensToSpawn = 0;
}

void PompluController::SpawnToken(int spawnPoint) {
  if (allTokens.empty()) return;
  PompluToken& token = *allTokens.front();
  allTokens.erase(allTokens.begin());
  token.object.SetPosition(spawnPoints[spawnPoint]);
  token.tokenID = Random::Pick(listTokensToSpawn);
  const TokenInfo& info = tokenInfoList[size_t(token.tokenID)];
  token.SetSprite(info.tokenSprite, info.tokenSelectedSprite);
  tokens[size_t(token.tokenID)].push_back(token);
  token.object.SetActive(true);
}

void PompluController::Pop(PompluToken& token) {
  token.object.SetActive(false);
  token.SetAsNonSelected(true);
  PlayParticleSystem(EffectType::Pop, token.object.Position());
}

void PompluController::ReturnToPool(PompluToken& token) {
  token.selected = false;
  if (std::erase(tokens[size_t(token.tokenID)], Ref(token)) > 0) allTokens.push_back(token);
}

void PompluController::DissapearFirstElementOfSpawnList() {
  nextIconID = (nextIconID + 1) % kTokenKinds;
  EngineLog::Info("NextIconToShow: {}", NameOf(TokenID(nextIconID)));

  // The kinds move on at once: a token of the old kind that fell in meanwhile would stay, blocked, for good.
  const TokenID oldest = GetFirstTokenID();
  listTokensToSpawn.erase(listTokensToSpawn.begin());
  listTokensToSpawn.push_back(TokenID(nextIconID));
  EngineLog::Info("First Token: {}", NameOf(GetFirstTokenID()));

  // Those that are chained are popping already, and their chain replaces them.
  Tokens leaving = tokens[size_t(oldest)];
  std::erase_if(leaving, [](Ref<PompluToken> token) { return token->selected; });
  StartRoutine(Retire(std::move(leaving)));
}

Routine PompluController::Retire(Tokens leaving) {
  for (const auto& token : leaving) {
    co_await NextFrame();
    Pop(*token);
  }
  for (const auto& token : leaving) {
    co_await NextFrame();
    ReturnToPool(*token);
  }
  Spawn(int(leaving.size()));
}

void PompluController::PlayParticleSystem(EffectType type, Vec3 position) {
  const auto& pool = type == EffectType::Pop ? particleSystemFirstType : particleSystemSecondType;
  if (ParticleSystem* effect = FirstFree(pool, &ParticleSystem::IsPlaying)) {
    effect->object.SetPosition(position);
    RestartWithChildren(*effect);
  }
}

// A clockwise swirl about the world's origin, which lies in the middle of the pile.
void PompluController::Shuffle() {
  constexpr float kImpulse = 5;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  if (!InputAllowed()) return;
  for (const auto& body : rigidbodies) {
    const Vec2 place = body->object.Position();
    if (glm::length(place) > 1e-5f) body->AddImpulse(kImpulse * glm::normalize(Vec2(place.y, -place.x)));
  }
}

bool PompluController::AreSleeping(TokenID kind) const {
  const Tokens& all = tokens.at(size_t(kind));
  return !all.empty() &&
         std::ranges::all_of(all, [](Ref<PompluToken> token) { return token->GetBody().IsSleeping(); });
}

}  // namespace pelora

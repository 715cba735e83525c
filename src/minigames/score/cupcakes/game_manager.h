// The conductor of a café level: it starts the level, keeps its counters, decides it and pays for a win.
#pragma once

#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "minigames/score/cupcakes/config.h"

namespace pelora::cupcakes {

class CCGameManager : public Component {
 public:
  static inline Ref<CCGameManager> Instance;

  std::shared_ptr<const CCConfig> config;
  Ref<ParticleSystem> unlockParticles;
  Ref<Object> confettiParticles;

  int cupcakesCount = 0, drinksCount = 0, icecreamCount = 0;
  int burnedCupcakes = 0, discardedCupcakes = 0, failedCustomers = 0;

  Event<int, int> OnServedUpdated;  ///< Served and goal.
  Event<int> OnCoinsUpdated;
  Event<int> OnCustomerOrder;  ///< Customers left.
  Event<> OnLevelWin, OnLevelLose;

  int Level() const { return config->Level(); }
  const CCLevelConfig& Currentlevel() const { return config->Currentlevel(); }
  std::string LevelName() const;
  std::string MissionResults() const;

  int Served() const { return served; }
  void SetServed(int value);
  int Coins() const { return coins; }
  void SetCoins(int value);

  /// Each decides the level when its last customer is leaving, and answers true from then on.
  bool CheckForWin();
  bool CkeckForLose();

  /// The exit button.
  void Abandon();
  void OpenCupcakesShop();

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }
  void Start() override { LoadLevel(); }

 private:
  /// The values are those that analytics receives.
  enum class Outcome { Abandoned = -1, Lost = 0, Won = 1 };

  void LoadLevel();
  void Init();
  void ShowWhatIsNew();
  void Decide(Outcome decision);
  void WinLevel();
  void LoseLevel();
  void SaveLevel();

  int served = 0, coins = 0;
  std::optional<Outcome> outcome;
  /// Set when the pop-up shows.
  bool hasWon = false, hasLost = false;
};

}  // namespace pelora::cupcakes

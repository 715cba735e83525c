// The game's door to analytics: named events behind the consent gate, and the time spent in each activity.
#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/run_static.h"
#include "frame/manager.h"
#include "frame/parameter_wrapper.h"

namespace pelora {

// clang-format off
PELORA_NAMED_ENUM(AnalyticsEventTypes,
    NONE, FTUE_STEP, EARN_MONEY, SPEND_MONEY, ENTER_ACTIVITY, VIDEO_REWARD, INI_MANAGER, EXIT_ACTIVITY)
PELORA_NAMED_ENUM(AdType, INTERSTITIAL, REWARDED)
// clang-format on

class AnalyticsManager : public Manager<AnalyticsManager> {
 public:
  /// Without it only `Log` sends anything.
  static inline RunStatic<bool> analyticsAllowed;

  static void SendFTUE(std::string_view stepName);
  /// Also reports the exit from the previous activity, with the time spent there.
  static void SendEnterActivity(std::string activityName);
  static void SendExitActivity(std::string_view activityName);

  /// With the one parameter "Motive".
  static void SendCustomEvent(AnalyticsEventTypes eventType, std::string_view message);
  static void SendCustomEvent(AnalyticsEventTypes eventType, const std::vector<ParameterWrapper>& parameters);
  static void SendCustomEvent(std::string_view eventName, const std::vector<ParameterWrapper>& parameters);

  static void SendLevelStartAnalytics(std::string_view levelName);
  static void SendLevelEndAnalytics(std::string_view levelName, int success, std::string_view missionResults);
  static void SendAdAnalyticsEvent(AdType adType, std::string_view motive, int adState);
  static void SendAdAnalyticsError(std::string_view motive, int adState);
  static void SetCurrentScreenName(std::string_view screenName, std::string_view screenClass);

  /// Between these two, going to the background is no exit from the activity.
  static void OnAdStarted();
  static void OnAdEnded();

  /// Straight to the service, whatever the consent.
  static void Log(std::string_view eventName, std::string parameterName, std::string value);
  static void Log(std::string_view eventName, std::string parameterName, int value);

 protected:
  void SetUp() override;
  void OnPause(bool paused) override;

 private:
  static bool MaySend() { return InOffice() && analyticsAllowed; }

  std::string currentActivity;
  double activityEnterTime = 0;
  bool adPlaying = false;
};

}  // namespace pelora

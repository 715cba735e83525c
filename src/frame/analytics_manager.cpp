/*
 * Sends named events to the analytics service, most of them only while the manager is in office
 * and consent is given. The level and ad methods build parameter lists for SendCustomEvent, which
 * unwraps them and passes them to Send. The activity methods share currentActivity and
 * activityEnterTime: entering an activity closes the previous one, and a pause closes the current
 * one until the game returns, unless an ad is playing.
 */
#include "frame/analytics_manager.h"

#include "engine/core/time.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"

namespace pelora {
namespace {

void Send(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
  // A std::exception from the service ends as a log line, so that a failed report does not
  // interrupt the game code that made it.
  try {
    AnalyticsService::LogEvent(eventName, parameters);
  } catch (const std::exception& error) {
    LogManager::Log(fmt::format("Error sending analytics: {}", error.what()), LogType::ERROR);
  }
}

}  // namespace

void AnalyticsManager::SetUp() {
  analyticsAllowed = SaveManager::GetData(BOOL_Data::ANALYTICS_ALLOWED);
  EngineLog::Info("====>> analyticsAllowed {}", analyticsAllowed ? "True" : "False");
}

void AnalyticsManager::OnPause(bool paused) {
  if (adPlaying) return;
  // Coming back enters the same activity again, which reports no exit but restarts its clock, so
  // the stay before the pause is not counted twice.
  paused ? SendExitActivity(currentActivity) : SendEnterActivity(currentActivity);
}

void AnalyticsManager::SendFTUE(std::string_view stepName) {
  if (MaySend()) Send(NameOf(AnalyticsEventTypes::FTUE_STEP), {{"STEP", std::string(stepName)}});
}

// The name comes by value because OnPause passes currentActivity itself, which is assigned below.
void AnalyticsManager::SendEnterActivity(std::string activityName) {
  if (!MaySend()) return;
  Send(NameOf(AnalyticsEventTypes::ENTER_ACTIVITY), {{"Activity", activityName}});
  EngineLog::Info("DEBUG0001:  ENTER_ACTIVITY: {}", activityName);
  // The exit must go out before the two assignments below, because it reads the old enter time:
  // with Kitchen entered at 100 and Garden at 160, Kitchen gets 60 seconds. Before the first
  // activity the name is empty, and SendExitActivity returns without an event.
  if (instance->currentActivity != activityName) SendExitActivity(instance->currentActivity);
  instance->currentActivity = std::move(activityName);
  instance->activityEnterTime = Time::UnscaledNow();
}

void AnalyticsManager::SendExitActivity(std::string_view activityName) {
  if (!MaySend() || activityName.empty()) return;
  const double seconds = Time::UnscaledNow() - instance->activityEnterTime;
  Send(NameOf(AnalyticsEventTypes::EXIT_ACTIVITY),
       {{"Activity", std::string(activityName)}, {"TimeActivity", seconds}});
  EngineLog::Info("DEBUG0002:  EXIT_ACTIVITY: {} TimeActivity: {:.2f}", activityName, seconds);
}

void AnalyticsManager::SendCustomEvent(AnalyticsEventTypes eventType, std::string_view message) {
  EngineLog::Info("****> eventType: {} -->   {}", NameOf(eventType), message);
  if (analyticsAllowed && InOffice()) Send(NameOf(eventType), {{"Motive", std::string(message)}});
}

void AnalyticsManager::SendCustomEvent(AnalyticsEventTypes eventType,
                                       const std::vector<ParameterWrapper>& parameters) {
  SendCustomEvent(NameOf(eventType), parameters);
}

void AnalyticsManager::SendCustomEvent(std::string_view eventName,
                                       const std::vector<ParameterWrapper>& parameters) {
  if (!MaySend()) return;
  if (parameters.empty()) return EngineLog::Error("The parameter list of {} is missing or empty", eventName);
  std::vector<AnalyticsParameter> unwrapped;
  for (const ParameterWrapper& wrapper : parameters) {
    // One null parameter drops the whole event, with no log line here.
    if (wrapper.GetIsNull()) return;
    unwrapped.push_back(*wrapper.GetParameter());
  }
  Send(eventName, unwrapped);
}

void AnalyticsManager::SendLevelStartAnalytics(std::string_view levelName) {
  // Tested here as well as in MaySend, so that without consent not even the parameters are built.
  if (analyticsAllowed) SendCustomEvent("level_start", {{"level_name", levelName}});
}

void AnalyticsManager::SendLevelEndAnalytics(std::string_view levelName, int success,
                                             std::string_view missionResults) {
  if (!analyticsAllowed) return;
  SendCustomEvent("level_end",
                  {{"level_name", levelName}, {"success", success}, {"mission_results", missionResults}});
}

void AnalyticsManager::SendAdAnalyticsEvent(AdType adType, std::string_view motive, int adState) {
  if (!analyticsAllowed) return;
  SendCustomEvent("ad_view", {{"ad_type", NameOf(adType)}, {"ad_name", motive}, {"ad_state", adState}});
}

void AnalyticsManager::SendAdAnalyticsError(std::string_view motive, int adState) {
  if (analyticsAllowed) SendCustomEvent("ad_error", {{"ad_name", motive}, {"ad_state", adState}});
}

void AnalyticsManager::SetCurrentScreenName(std::string_view screenName, std::string_view screenClass) {
  if (!MaySend()) return;
  Send("screen_view", {{"screen_name", std::string(screenName)}, {"screen_class", std::string(screenClass)}});
  EngineLog::Info("Analytics current screen: {}", screenName);
}

void AnalyticsManager::OnAdStarted() {
  // Each start needs its OnAdEnded, or later pauses go unreported. AdsManager calls it when an ad
  // closes or fails to display.
  if (instance && analyticsAllowed) instance->adPlaying = true;
}

void AnalyticsManager::OnAdEnded() {
  if (instance && analyticsAllowed) instance->adPlaying = false;
}

void AnalyticsManager::Log(std::string_view eventName, std::string parameterName, std::string value) {
  // This goes around Send as well, so an exception from the service reaches the caller.
  AnalyticsService::LogEvent(eventName, {{std::move(parameterName), std::move(value)}});
}

void AnalyticsManager::Log(std::string_view eventName, std::string parameterName, int value) {
  AnalyticsService::LogEvent(eventName, {{std::move(parameterName), int64_t(value)}});
}

}  // namespace pelora

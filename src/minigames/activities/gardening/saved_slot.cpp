/*
 * Keeps a plant growing while the game is closed, by saving the seconds left together with a date
 * and subtracting the time since. Damaged texts fall back to usable values instead of stopping the
 * load.
 */
#include "minigames/activities/gardening/saved_slot.h"

#include <charconv>
#include <cmath>

#include "engine/application.h"
#include "frame/log_manager.h"
#include "services/crash_log.h"
#include "services/time_text.h"

namespace pelora {
namespace {

std::optional<double> ParseFiniteNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number, so "12.5s" is refused; "inf" and "nan" do parse, and are
  // caught by the last test.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

void SavedSlot::SetRemaining(double seconds) const {
  SaveManager::SetData(firstKey + kRemaining, fmt::format("{}", seconds));
  SaveManager::SetData(firstKey + kDate, FormatExactTime(Application::Now()));
}

double SavedSlot::Remaining(double timeToGrow) const {
  const double away = SecondsAway();
  const std::string text = SaveManager::GetData(firstKey + kRemaining);
  if (text.empty()) return timeToGrow;
  // With 120 seconds saved, 45 away leave 75, and 200 away leave 0.
  return std::max(ParseFiniteNumber(text).value_or(timeToGrow) - away, 0.0);
}

double SavedSlot::SecondsAway() const {
  const std::string text = SaveManager::GetData(firstKey + kDate);
  if (text.empty()) return 0;
  if (const std::optional<DateTime> saved = ParseTime(text))
    return std::chrono::duration<double>(Application::Now() - *saved).count();

  constexpr std::string_view kComplaint = "Error parsing dateTime in SetSlotState";
  LogManager::Log(kComplaint, LogType::ERROR);
  CrashLog::Log(kComplaint);
  // An unreadable date counts as no time away, so the plant waits instead of ripening at once.
  return 0;
}

}  // namespace pelora

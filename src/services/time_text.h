// A moment as people read it in a log.
#pragma once

#include <fmt/format.h>

#include "engine/platform.h"

namespace pelora {

/// "2026-03-07 09:05:02".
inline std::string FormatTime(DateTime time) {
  const auto midnight = floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace pelora

// A moment as text, the same in every locale.
#pragma once

#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "engine/platform.h"

namespace pelora {

/// "2026-03-07 09:05:02", unless `pattern` lays those six numbers out otherwise.
inline std::string FormatTime(DateTime time,
                              std::string_view pattern = "{:04}-{:02}-{:02} {:02}:{:02}:{:02}") {
  const auto midnight = floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  return fmt::format(fmt::runtime(pattern), int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// "2026-03-07 09:05:02.250".
inline std::string FormatExactTime(DateTime time) {
  return fmt::format("{}.{:03}", FormatTime(time), (time - floor<std::chrono::seconds>(time)).count());
}

/// Reads either form; none for anything else.
inline std::optional<DateTime> ParseTime(const std::string& text) {
  using namespace std::chrono;
  unsigned y = 0, mo = 0, d = 0, h = 0, m = 0, s = 0, ms = 0;
  std::sscanf(text.c_str(), "%4u-%2u-%2u %2u:%2u:%2u.%3u", &y, &mo, &d, &h, &m, &s, &ms);
  const year_month_day date{year(int(y)), month(mo), day(d)};
  if (!date.ok()) return std::nullopt;
  const DateTime time = local_days(date) + hours(h) + minutes(m) + seconds(s) + milliseconds(ms);
  // Writing it back shows up missing fields, fields out of range and whatever trails.
  return text == FormatTime(time) || text == FormatExactTime(time) ? std::optional(time) : std::nullopt;
}

}  // namespace pelora
